// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// A failure with a reason, here and everywhere: bool f(..., QString *error), or
// std::optional<T> f(..., QString *error) when there is a value; *error, when given, gets
// the message to show.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

class QSaveFile;

namespace quillory {

// Opens path for reading only when it is a regular file (a link to one is followed). A
// FIFO, a device or a folder would block a read or never end, so it counts as unreadable
// at once and is never read. On failure error (if given) holds the system's reason.
bool openRegularFile(QFile &file, QString *error = nullptr);

// Reads a text file line by line without ever holding more than one line.
// Accepts LF, CRLF and lone CR line ends, drops a leading UTF-8 byte order mark,
// and cuts a line longer than maxLineBytes (the rest of that line is skipped), so a
// huge or binary file costs no more memory than one short line. No more than
// maxTotalBytes of the file are read (no limit when negative): after that the file
// reads as ended, so even a file without a line end is soon done with. Nothing is read
// until open() has succeeded.
class LineReader final
{
public:
    static constexpr qsizetype kDefaultMaxLineBytes = qsizetype(64) * 1024;

    explicit LineReader(const QString &path, qsizetype maxLineBytes = kDefaultMaxLineBytes,
                        qint64 maxTotalBytes = -1);

    // Opens the file, as openRegularFile() does. On failure error (if given) holds the
    // system's reason, and the reader gives no lines.
    bool open(QString *error = nullptr);
    // Whether the part cut from the line last returned held a tab: a question and answer
    // line cut there lost its answer.
    bool cutPartHeldTab() const { return m_cutHeldTab; }
    // True once maxTotalBytes were read: the file may go on past what was read.
    bool budgetSpent() const { return m_left == 0; }
    // The next line's raw bytes, without its line end; nullopt at the end of the file.
    std::optional<QByteArray> nextBytes();
    // The next line decoded as UTF-8.
    std::optional<QString> next();

private:
    bool fill();

    QFile m_file;
    qsizetype m_maxLineBytes;
    qint64 m_left; // bytes that may still be read; negative for no limit
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_atStart = true;
    bool m_eof = true; // until opened
    bool m_cutHeldTab = false;
};

// The system's words for an error number, such as "No space left on device".
QString systemErrorText(int errorNumber);

// Writes all of data, going on after a short write, so that a full disk shows as a
// failed write with the system's reason rather than as a short count without one.
bool writeAll(QFileDevice &file, const QByteArray &data, QString *error = nullptr);

// Makes sure what was written to file is on the disk: flushes it to the disk and closes
// a second handle to it, as network file systems report a full quota only there. A
// failure cancels the save, so commit() will keep the old file.
bool syncToDisk(QSaveFile &file, QString *error = nullptr);

// syncToDisk(), then puts the file in place. On failure the old file is untouched.
bool commitToDisk(QSaveFile &file, QString *error = nullptr);

// Whether a save may replace path: a regular file or nothing is there. A link (even to a
// file), a folder, a device or a FIFO must not be replaced; error (if given) then says
// which it is.
bool saveMayReplace(const QString &path, QString *error = nullptr);

// Flushes the folder that holds path to the disk, so that a rename in it survives a power
// cut. False when that failed.
bool syncFolderOf(const QString &path);

// Replaces the file at path with data, atomically: the bytes go to a temporary file
// in the same folder, which is flushed to the disk and renamed over the old file only
// after every write succeeded, and the folder is synced after the rename. A link, a
// device, a FIFO or a folder at path is refused, never written through or replaced. On
// failure the old file is untouched and error (if given) holds the reason.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error = nullptr);

// The calls that put a file on the disk, replaceable so that tests can make them fail as
// a full network quota does. Returns the calls in use before.
struct DiskCalls
{
    int (*sync)(int fd);
    int (*close)(int fd);
};
DiskCalls setDiskCallsForTesting(DiskCalls calls);

} // namespace quillory
