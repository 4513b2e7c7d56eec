#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

namespace quillory {

// Reads a text file line by line without ever holding more than one line.
// Accepts LF, CRLF and lone CR line ends, drops a leading UTF-8 byte order mark,
// and cuts a line longer than maxLineBytes (the rest of that line is skipped), so a
// huge or binary file costs no more memory than one short line.
class LineReader final
{
public:
    static constexpr qsizetype kDefaultMaxLineBytes = qsizetype{64} * 1024;

    explicit LineReader(const QString &path, qsizetype maxLineBytes = kDefaultMaxLineBytes);

    bool isOpen() const { return m_file.isOpen(); }
    // The next line's raw bytes, without its line end; nullopt at the end of the file.
    std::optional<QByteArray> nextBytes();
    // The next line decoded as UTF-8.
    std::optional<QString> next();

private:
    bool fill();

    QFile m_file;
    qsizetype m_maxLineBytes;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_atStart = true;
    bool m_eof = false;
};

// Replaces the file at path with data, atomically: the bytes go to a temporary file
// in the same folder, which is renamed over the old file only after every write
// succeeded. On failure the old file is untouched and error (if given) says why.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error = nullptr);

} // namespace quillory
