// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

class QFont;
class QWidget;

namespace quillory {

// Whether a control's text (a label's, a button's, a radio button's or a check box's, a
// frame's title) is whole inside the control in font; true for any other control.
bool textFits(const QWidget &control, const QFont &font);

// Fits the texts of a window's designed controls, on client, to the places and sizes the
// design gives them: where a larger system font (a desktop theme's, a larger scale) would
// cut one, the controls that take the window's font take it all a little smaller, alike,
// and a control with a font of its own takes that a little smaller. The controls keep
// their places and sizes.
void fitTexts(QWidget *client);

} // namespace quillory
