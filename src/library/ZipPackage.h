// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QIODevice>
#include <QString>
#include <memory>

namespace quillory {

// A zip package (the container of .xlsx and .ods files) opened for reading with libzip,
// bounded so that no file can make it unpack without end: a package with more than
// kMaxParts parts, or whose parts would unpack to more than kMaxUnpackedBytes, is refused
// as too large, and every byte read from its parts counts against the same bound, whatever
// their headers claim.
class ZipPackage final
{
public:
    static constexpr qint64 kMaxParts = 1000;
    static constexpr qint64 kMaxUnpackedBytes = qint64(20) * 1024 * 1024;

    enum class Failure {
        None,
        NotZip,    // not a zip file at all
        Damaged,   // begins as a zip file but cannot be read as one: cut short or damaged
        TooLarge,  // too many parts, or more to unpack than the bound
        Encrypted, // a part is encrypted
        Unreadable // the file could not be opened; the system's reason is given
    };

    ~ZipPackage();
    ZipPackage(const ZipPackage &) = delete;
    ZipPackage &operator=(const ZipPackage &) = delete;

    // Opens the package at path, a regular file. On failure nothing, with failure and
    // (for Unreadable) reason set.
    static std::unique_ptr<ZipPackage> open(const QString &path, Failure *failure,
                                            QString *reason = nullptr);

    // Whether the package holds a part of that name (in any letter case, as the formats
    // ask).
    bool contains(const QString &name) const;
    // A part, read as it is unpacked; nothing when there is no such part. Reading it
    // ends early (QIODevice's error -1) once the package's bound is spent; overBudget()
    // then says so.
    std::unique_ptr<QIODevice> part(const QString &name);
    bool overBudget() const { return m_overBudget; }

private:
    struct Archive;
    class PartDevice;
    explicit ZipPackage(std::unique_ptr<Archive> archive);

    std::unique_ptr<Archive> m_archive;
    qint64 m_budget = kMaxUnpackedBytes;
    bool m_overBudget = false;
};

} // namespace quillory
