// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QString>

namespace quillory {

// The user guide the program carries, as stored: plain text whose lines each end in a
// single carriage return, paragraphs parted by an empty line.
QString helpText();

// The same text with its lines as a text document takes them (line feeds), so that it
// shows and prints as separate lines and paragraphs.
QString helpTextLines();

} // namespace quillory
