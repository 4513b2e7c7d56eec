// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/Workbook.h"

#include "library/TextFiles.h"
#include "library/WorkbookXml.h"

#include <QByteArrayMatcher>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace quillory {

namespace {

struct Text
{
    // Gives the free functions below a tr() that translates under the "Workbook" context.
    Q_DECLARE_TR_FUNCTIONS(Workbook)
};

// An Office file that is not a zip package is a compound file: an older workbook (.xls),
// or a newer one that a password has encrypted, which keeps the package as the stream
// "EncryptedPackage". Its name is looked for in the file's directory, which may lie
// anywhere in it: the file is searched in pieces, within the unpacking bound.
bool holdsEncryptedPackage(QFile &file)
{
    static const QByteArray name =
        QByteArray("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32);
    const QByteArrayMatcher matcher(name);
    file.seek(0);
    QByteArray carried;
    // The search reads no more of the file than a package may unpack to, so a huge file costs
    // bounded time.
    qint64 left = ZipPackage::kMaxUnpackedBytes;
    while (left > 0) {
        const QByteArray piece = file.read(qMin<qint64>(left, 64 * 1024));
        if (piece.isEmpty())
            break;
        left -= piece.size();
        const QByteArray window = carried + piece;
        if (matcher.indexIn(window) >= 0)
            return true;
        // The last name.size() − 1 bytes (31) carry over to the next piece, so a name split across
        // two pieces is still found, and no match is ever counted twice.
        carried = window.right(name.size() - 1);
    }
    return false;
}

} // namespace

QString workbookTooLarge()
{
    return Text::tr(
        "it is too large to be a test: its parts would unpack to more than 20 MB, or it "
        "holds more than 1000 parts");
}

QString workbookDamaged()
{
    return Text::tr("it is damaged or cut short");
}

QString workbookProtected()
{
    return Text::tr("it is protected with a password; save a copy without the password and import "
                    "that");
}

QString workbookNotASpreadsheet()
{
    return Text::tr("it is not a spreadsheet workbook (.xlsx or .ods), whatever its name says");
}

bool isWorkbookFileName(const QString &fileName)
{
    // Both suffixes are matched in any letter case; what the file holds is judged later by
    // readWorkbook.
    return fileName.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive) ||
           fileName.endsWith(QStringLiteral(".ods"), Qt::CaseInsensitive);
}

std::optional<QList<WorkbookSheet>> readWorkbook(const QString &path, qsizetype maxRows,
                                                 QString *error)
{
    auto refuse = [error](const QString &reason) -> std::optional<QList<WorkbookSheet>> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    {
        // The file is opened only for this first check and closed when the scope ends, before
        // ZipPackage::open opens the path again.
        QFile file(path);
        if (!openRegularFile(file, error))
            return std::nullopt;
        // peek() leaves the read position where it is; fewer than eight bytes never match the
        // signature and fall through to the package check.
        const QByteArray start = file.peek(8);
        if (start.isEmpty())
            return refuse(Text::tr("it is empty"));
        // Files starting with these eight bytes are never unpacked: one is refused as
        // password-protected when it holds the encrypted package's name, else as an older
        // workbook.
        if (start == QByteArrayLiteral("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
            if (holdsEncryptedPackage(file))
                return refuse(workbookProtected());
            return refuse(
                Text::tr("it is an older Excel workbook (.xls); save it as .xlsx and import "
                         "that"));
        }
    }
    ZipPackage::Failure failure = ZipPackage::Failure::None;
    QString reason;
    const auto package = ZipPackage::open(path, &failure, &reason);
    switch (failure) {
    case ZipPackage::Failure::None:
        break;
    case ZipPackage::Failure::NotZip:
        return refuse(workbookNotASpreadsheet());
    case ZipPackage::Failure::Damaged:
        return refuse(workbookDamaged());
    case ZipPackage::Failure::TooLarge:
        return refuse(workbookTooLarge());
    case ZipPackage::Failure::Encrypted:
        return refuse(workbookProtected());
    case ZipPackage::Failure::Unreadable:
        return refuse(reason);
    }
    // The package's own parts say what it is, not the file's name.
    if (package->contains(QStringLiteral("content.xml")))
        return readOdsSheets(*package, maxRows, error);
    if (package->contains(QStringLiteral("[Content_Types].xml")))
        return readXlsxSheets(*package, maxRows, error);
    return refuse(workbookNotASpreadsheet());
}

WorkbookXml::WorkbookXml(ZipPackage &package, const QString &partName)
    : m_package(package), m_partName(partName), m_device(package.part(partName))
{
    if (m_device)
        m_xml.setDevice(m_device.get());
}

bool WorkbookXml::next()
{
    // A failure sticks: once m_failure is set, every later call returns false without reading.
    if (!m_device || failed())
        return false;
    m_xml.readNext();
    if (m_xml.tokenType() == QXmlStreamReader::DTD) {
        // Any document type declaration stops the read at once, before its content can be used.
        m_failure = Text::tr("it holds a document type declaration, which a workbook never has");
        return false;
    }
    if (m_xml.hasError()) {
        // A parse error caused by the package's unpacking bound is reported as too large, any
        // other as damage.
        m_failure = m_package.overBudget() ? workbookTooLarge() : workbookDamaged();
        return false;
    }
    return !m_xml.atEnd();
}

QString WorkbookXml::attribute(QStringView name) const
{
    // The first attribute with this name wins; an absent attribute and an empty one both give an
    // empty string.
    for (const QXmlStreamAttribute &a : m_xml.attributes()) {
        if (a.name() == name)
            return a.value().toString();
    }
    return QString();
}

QString shortestNumber(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    // Rounding to 15 significant digits drops binary noise: 0.1 + 0.2 becomes 0.3 rather than
    // 0.30000000000000004.
    const double shown = QString::number(value, 'g', 15).toDouble();
    // Whole numbers up to 15 digits in full, never as an exponent.
    if (shown == std::trunc(shown) && std::fabs(shown) < 1e15)
        return QString::number(qint64(shown));
    return QString::number(shown, 'g', QLocale::FloatingPointShortest);
}

QString isoDate(const QString &value)
{
    // Keeps only the first ten characters, which for a yyyy-mm-dd value followed by a time are the
    // date alone.
    return value.left(10);
}

QString timeOfDay(double fractionOfDay)
{
    // Only the fraction counts: 1.75 and −0.25 both give 0.75, which is 64800 seconds, shown as
    // "18:00".
    const double dayPart = fractionOfDay - std::floor(fractionOfDay);
    // The modulo turns a fraction that rounds up to a full day, such as 0.999999999, into "00:00"
    // rather than "24:00".
    const qint64 seconds = qint64(std::llround(dayPart * 86400.0)) % 86400;
    const QString hm = QStringLiteral("%1:%2")
                           .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                           .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'));
    // Seconds are added only when non-zero: 43201 seconds gives "12:00:01", 43200 gives "12:00".
    return seconds % 60 ? hm + QStringLiteral(":%1").arg(seconds % 60, 2, 10, QLatin1Char('0'))
                        : hm;
}

} // namespace quillory
