#pragma once

#include <QLatin1String>
#include <QRect>
#include <QWidget>

namespace quillory {

// Puts a control at its designed rectangle, in points from the top-left corner of its
// window's client area, under its designer name (its objectName, which tests and
// assistive tools find it by). Returns the control, so that a window's layout reads as
// a short table of place(...) lines.
template <typename Control>
Control *place(Control *control, const char *name, const QRect &rect)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(rect);
    return control;
}

} // namespace quillory
