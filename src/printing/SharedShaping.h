// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "printing/TextShaping.h"

#include <QFont>
#include <QHash>
#include <QString>
#include <map>

class QPaintDevice;

namespace quillory {

// While one is alive, a text shaped or measured for print in one font at one resolution
// is shaped and measured once: a crib print run's check for characters no font has, its
// Teacher's Crib and its Student's Cribs all draw the same questions and answers.
// One made while another is alive leaves that one in use.
class SharedShaping final
{
public:
    SharedShaping();
    ~SharedShaping();
    SharedShaping(const SharedShaping &) = delete;
    SharedShaping &operator=(const SharedShaping &) = delete;

    // What is kept of the texts of one font at one resolution.
    struct Texts
    {
        QHash<QString, PrintedLine> shaped;
        QHash<QString, qreal> advances;
    };
    // The texts of this font on this device (nullptr: the screen's resolution) in the
    // one alive; nullptr when none is.
    static Texts *textsOf(const QFont &font, QPaintDevice *device);

    // So many texts of a font are kept, then the font's are dropped and kept anew.
    static constexpr qsizetype kMostTexts = 4096;

private:
    std::map<QString, Texts> m_byFont; // by the font's key and resolution
    bool m_inUse = false;
};

} // namespace quillory
