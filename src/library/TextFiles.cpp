#include "library/TextFiles.h"

#include <QSaveFile>

namespace quillory {

namespace {
constexpr qsizetype kChunk = qsizetype{16} * 1024;
}

LineReader::LineReader(const QString &path, qsizetype maxLineBytes)
    : m_file(path), m_maxLineBytes(maxLineBytes)
{
    if (!m_file.open(QIODevice::ReadOnly))
        m_eof = true;
}

bool LineReader::fill()
{
    if (m_eof)
        return false;
    if (m_pos > 0) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    const QByteArray chunk = m_file.read(kChunk);
    if (chunk.isEmpty()) {
        m_eof = true;
        return false;
    }
    m_buffer.append(chunk);
    return true;
}

std::optional<QByteArray> LineReader::nextBytes()
{
    if (m_atStart) {
        m_atStart = false;
        while (m_buffer.size() < 3 && fill()) {
        }
        if (m_buffer.startsWith("\xEF\xBB\xBF"))
            m_pos = 3;
    }
    QByteArray line;
    bool overlong = false;
    for (;;) {
        if (m_pos >= m_buffer.size() && !fill()) {
            // End of file: a last line without a line end still counts.
            if (line.isEmpty() && !overlong)
                return std::nullopt;
            return line;
        }
        const char c = m_buffer.at(m_pos++);
        if (c == '\n')
            return line;
        if (c == '\r') {
            if (m_pos >= m_buffer.size())
                fill();
            if (m_pos < m_buffer.size() && m_buffer.at(m_pos) == '\n')
                ++m_pos;
            return line;
        }
        if (line.size() < m_maxLineBytes)
            line.append(c);
        else
            overlong = true;
    }
}

std::optional<QString> LineReader::next()
{
    const auto bytes = nextBytes();
    if (!bytes)
        return std::nullopt;
    return QString::fromUtf8(*bytes);
}

bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error)
{
    // Unbuffered, so a short write (a full disk) shows in write()'s count: a buffered
    // QSaveFile lets commit() succeed after a short flush, leaving a truncated file.
    QSaveFile file(path);
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
                    && file.write(data) == data.size() && file.commit();
    if (!ok) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
    }
    return ok;
}

} // namespace quillory
