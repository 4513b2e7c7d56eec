// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "seams/PlatformParts.h"

#include "platform/QtPrintDialog.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <hunspell.hxx>

#include <string>

namespace quillory {

// error() hands on the reply's error code unconverted, so these DownloadError values must equal
// Qt's own numbers.
static_assert(DownloadError::NoError == QNetworkReply::NoError &&
              DownloadError::TimeoutError == QNetworkReply::TimeoutError &&
              DownloadError::UnknownNetworkError == QNetworkReply::UnknownNetworkError &&
              DownloadError::ProtocolUnknownError == QNetworkReply::ProtocolUnknownError &&
              DownloadError::ProtocolFailure == QNetworkReply::ProtocolFailure);

namespace {

class HunspellDictionary final : public SpellingDictionary
{
public:
    // Hunspell reads base.aff and base.dic; each path is converted to the file system's encoding
    // before it is opened.
    explicit HunspellDictionary(const QString &base)
        : m_hunspell(QFile::encodeName(base + QStringLiteral(".aff")).constData(),
                     QFile::encodeName(base + QStringLiteral(".dic")).constData())
    {
        // Words cross to Hunspell in the dictionary's encoding: UTF-8 when the affix file names
        // UTF-8 (any case), Latin-1 for every other encoding.
        m_utf8 = QString::fromStdString(m_hunspell.get_dict_encoding())
                     .compare(QStringLiteral("UTF-8"), Qt::CaseInsensitive) == 0;
    }

    bool spell(const QString &word) override { return m_hunspell.spell(encode(word)); }

    QStringList suggest(const QString &word) override
    {
        QStringList out;
        // Each suggestion comes back in the dictionary's encoding and is decoded the same way the
        // word was encoded.
        for (const std::string &s : m_hunspell.suggest(encode(word)))
            out.append(m_utf8 ? QString::fromStdString(s) : QString::fromLatin1(s.c_str()));
        return out;
    }

    // Adds the word to this dictionary object only, for as long as it lives.
    void add(const QString &word) override { m_hunspell.add(encode(word)); }

private:
    std::string encode(const QString &word) const
    {
        return m_utf8 ? word.toStdString() : word.toLatin1().toStdString();
    }

    Hunspell m_hunspell;
    bool m_utf8 = true;
};

class NetworkDownload final : public Download
{
public:
    NetworkDownload(const QUrl &url, const RawHeaders &headers, qint64 readBufferSize,
                    std::function<void()> readyRead, std::function<void()> finished)
        : m_manager(new QNetworkAccessManager)
    {
        // Every raw header is set on the request before get() starts the transfer.
        QNetworkRequest request(url);
        for (const auto &[name, value] : headers)
            request.setRawHeader(name, value);
        m_reply = m_manager->get(request);
        // Caps how much the reply buffers before the caller reads it.
        m_reply->setReadBufferSize(readBufferSize);
        // The reply is the connections' context, so the callbacks can run only while the reply
        // exists.
        QObject::connect(m_reply, &QNetworkReply::readyRead, m_reply, std::move(readyRead));
        QObject::connect(m_reply, &QNetworkReply::finished, m_reply, std::move(finished));
    }

    ~NetworkDownload() override
    {
        // Possibly from one of the reply's own signals: it goes once they are done.
        QObject::disconnect(m_reply, nullptr, nullptr, nullptr);
        m_reply->abort();
        // The manager, which owns the reply, is freed from the event loop once control returns to
        // it.
        m_manager->deleteLater();
    }

    NetworkDownload(const NetworkDownload &) = delete;
    NetworkDownload &operator=(const NetworkDownload &) = delete;

    QByteArray read(qint64 maxSize) override { return m_reply->read(maxSize); }
    QByteArray rawHeader(const QByteArray &name) const override { return m_reply->rawHeader(name); }
    QVariant httpStatus() const override
    {
        // An invalid QVariant until a status has been received, or when the reply has none.
        return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    }
    int error() const override { return m_reply->error(); }

private:
    QNetworkAccessManager *m_manager; // owns the reply
    QNetworkReply *m_reply = nullptr;
};

} // namespace

const PlatformParts &linkedPlatformParts()
{
    // Built once, on the first call, and the same table is returned on every later call; each
    // factory makes a new object on each call, owned by the caller.
    static const PlatformParts parts = [] {
        PlatformParts p;
        p.printDialog = []() -> std::unique_ptr<PrintDialog> {
            return std::make_unique<QtPrintDialog>();
        };
        // base is the dictionary's path without the .aff or .dic ending.
        p.spellingDictionary = [](const QString &base) -> std::unique_ptr<SpellingDictionary> {
            return std::make_unique<HunspellDictionary>(base);
        };
        p.download = [](const QUrl &url, const RawHeaders &headers, qint64 readBufferSize,
                        std::function<void()> readyRead,
                        std::function<void()> finished) -> std::unique_ptr<Download> {
            return std::make_unique<NetworkDownload>(url, headers, readBufferSize,
                                                     std::move(readyRead), std::move(finished));
        };
        return p;
    }();
    return parts;
}

} // namespace quillory
