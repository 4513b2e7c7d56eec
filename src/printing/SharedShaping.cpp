// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printing/SharedShaping.h"

#include <QPaintDevice>

namespace quillory {

namespace {
// Printing runs on the thread of the program's windows; another thread shares nothing.
thread_local SharedShaping *t_current = nullptr;
} // namespace

SharedShaping::SharedShaping()
{
    if (!t_current) {
        t_current = this;
        m_inUse = true;
    }
}

SharedShaping::~SharedShaping()
{
    if (m_inUse)
        t_current = nullptr;
}

SharedShaping::Texts *SharedShaping::textsOf(const QFont &font, QPaintDevice *device)
{
    if (!t_current)
        return nullptr;
    // The same font shapes alike at the same resolution, whatever the device.
    const int dpi = device ? device->logicalDpiY() : 0;
    Texts &texts = t_current->m_byFont[font.key() + u'@' + QString::number(dpi)];
    if (texts.shaped.size() >= kMostTexts)
        texts.shaped.clear();
    if (texts.advances.size() >= kMostTexts)
        texts.advances.clear();
    return &texts;
}

} // namespace quillory
