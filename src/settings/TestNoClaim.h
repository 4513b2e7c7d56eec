// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace prefModule {

// One crib print run's test number. Claimed, it advances TestNo and writes the number to
// the preferences file at once, under the preferences lock, so that no other copy of
// the program can take the same number while this run prints. A run that ends without
// calling keep() gives the number back, if no other run has counted on meanwhile: the
// file is put back byte for byte as it was.
class TestNoClaim final
{
public:
    TestNoClaim() = default;
    ~TestNoClaim();
    TestNoClaim(const TestNoClaim &) = delete;
    TestNoClaim &operator=(const TestNoClaim &) = delete;

    // Claims the next number, once. False when the number could not be written to the
    // file, and error (if given) says why; TestNo holds the next number all the same.
    bool claim(QString *error = nullptr);
    // The run printed its pages: the number stays counted.
    void keep() { m_kept = true; }

private:
    struct Contents
    {
        bool known = false;              // false: too large or not a plain file
        std::optional<QByteArray> bytes; // nullopt: there was no file
        bool operator==(const Contents &) const = default;
    };
    static Contents contents(const QString &path);

    qint32 m_previous = 0;
    Contents m_before;
    QByteArray m_written;
    bool m_ok = false;
    bool m_kept = false;
};

} // namespace prefModule
