// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <climits>

namespace quillory {

// Where a part of Quillory may be: `beside`, a file of that name in this program's own
// folder (a build tree, or wherever the part is installed beside it), then, for an
// installed program only, `installed`, its place relative to that folder in the layout
// `cmake --install` makes (empty otherwise). The program counts as installed when its
// folder has the name of the install's program folder (`bin`); a build tree has its
// parts beside it and never looks above itself, so nothing planted in the folders around
// a build tree is ever looked at. Both places come from this program's own file, never
// from the arguments or the environment. Plain C strings: `quillory` links no C++
// library, so that starting the windows through it costs next to nothing.
struct PartPlaces
{
    char beside[PATH_MAX];
    char installed[PATH_MAX];
};
// False, after saying why on standard error, when this program's folder cannot be told.
bool findPart(PartPlaces &places, const char *installed, const char *beside);

// The part to use, in real (the first trusted place of places): true; false, after
// saying why on standard error ("cannot <verb> <what>: ..."), when neither place has it
// or the first that has it may not be used (see checkPart).
bool choosePart(const PartPlaces &places, const char *verb, const char *what,
                char (&real)[PATH_MAX]);

} // namespace quillory
