// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printing/SharedShaping.h"

#include <QCoreApplication>
#include <QPaintDevice>
#include <QThread>

namespace quillory {

namespace {
// Printing runs on the program's main thread; another thread shares nothing. (No
// thread_local here: this code lives in a module loaded at run time, where a thread-local
// variable costs a lookup at each use and trips the leak checker's scan of such storage.)
SharedShaping *s_current = nullptr;

bool onMainThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}
} // namespace

SharedShaping::SharedShaping()
{
    if (onMainThread() && !s_current) {
        s_current = this;
        m_inUse = true;
    }
}

SharedShaping::~SharedShaping()
{
    if (m_inUse)
        s_current = nullptr;
}

SharedShaping::Texts *SharedShaping::textsOf(const QFont &font, QPaintDevice *device)
{
    if (!s_current || !onMainThread())
        return nullptr;
    // The same font shapes alike at the same resolution, whatever the device.
    const int dpi = device ? device->logicalDpiY() : 0;
    Texts &texts = s_current->m_byFont[font.key() + u'@' + QString::number(dpi)];
    if (texts.shaped.size() >= kMostTexts)
        texts.shaped.clear();
    if (texts.advances.size() >= kMostTexts)
        texts.advances.clear();
    return &texts;
}

} // namespace quillory
