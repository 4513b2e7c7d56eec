// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <utility>

class QUrl;

namespace quillory {

class PrintDialog;

// A spelling dictionary: an .aff/.dic pair of the user's language.
class SpellingDictionary
{
public:
    virtual ~SpellingDictionary() = default;
    virtual bool spell(const QString &word) = 0;
    virtual QStringList suggest(const QString &word) = 0;
    // Takes the word as correct from now on.
    virtual void add(const QString &word) = 0;
};

// The network's own error codes that the Update window reports or stands in with; the
// same numbers as QNetworkReply::NetworkError (the platform module checks that they are),
// so that the windows need none of the network library's headers.
namespace DownloadError {
constexpr int NoError = 0;
constexpr int TimeoutError = 4;
constexpr int UnknownNetworkError = 99;
constexpr int ProtocolUnknownError = 301;
constexpr int ProtocolFailure = 399;
} // namespace DownloadError

// One HTTP request on its way. Its handlers run from the event loop; dropping it drops
// the request, and may happen in one of them.
class Download
{
public:
    virtual ~Download() = default;
    virtual QByteArray read(qint64 maxSize) = 0;
    virtual QByteArray rawHeader(const QByteArray &name) const = 0;
    // The answer's HTTP status; invalid when no HTTP answer came.
    virtual QVariant httpStatus() const = 0;
    // A QNetworkReply::NetworkError (DownloadError names those the windows use).
    virtual int error() const = 0;
};

using RawHeaders = QList<std::pair<QByteArray, QByteArray>>;

// What the windows take from the platform's printing, network and spelling libraries.
// Those take a tenth of a bare Qt window's start to load, so the windows' program loads
// them from a module beside it when one is first needed; tests link them in.
struct PlatformParts
{
    // Both sides of the module must agree on this table.
    static constexpr int kVersion = 1;
    int version = kVersion;
    std::unique_ptr<PrintDialog> (*printDialog)() = nullptr;
    // base: the dictionary's files without their suffix.
    std::unique_ptr<SpellingDictionary> (*spellingDictionary)(const QString &base) = nullptr;
    // A GET of url; the answer is buffered up to readBufferSize at a time.
    std::unique_ptr<Download> (*download)(const QUrl &url, const RawHeaders &headers,
                                          qint64 readBufferSize, std::function<void()> readyRead,
                                          std::function<void()> finished) = nullptr;
};

// The parts; nullptr where they cannot be had, with the reason in *error.
const PlatformParts *platformParts(QString *error = nullptr);

// The same parts, linked in: what the module hands out.
const PlatformParts &linkedPlatformParts();

} // namespace quillory
