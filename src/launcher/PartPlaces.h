// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <climits>

namespace quillory {

// Where a part of Quillory may be: `installed`, its place relative to this program's own
// folder once installed, then `beside`, a file of that name in the same folder (a build
// tree). Both come from this program's own file, never from the arguments or the
// environment, so nothing outside can choose what is started or loaded. Plain C strings:
// `quillory` links no C++ library, so that starting the windows through it costs next to
// nothing.
struct PartPlaces
{
    char installed[PATH_MAX];
    char beside[PATH_MAX];
};
// False, after saying why on standard error, when this program's folder cannot be told.
bool findPart(PartPlaces &places, const char *installed, const char *beside);

} // namespace quillory
