// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

namespace quillory {

// How many Student's Cribs or Game Cards one print run may make, wherever the count
// comes from: the command line, or a preferences file edited by hand. Large enough
// for any school's print run, small enough that a slip of the keyboard cannot fill
// the disk.
inline constexpr int kMinCount = 1;
inline constexpr int kMaxCount = 10000;

} // namespace quillory
