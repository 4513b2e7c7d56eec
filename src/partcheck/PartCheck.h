// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <climits>
#include <cstddef>

namespace quillory {

// What checkPart found at a place where a part of Quillory may be.
enum class PartCheck {
    Trusted, // there, and only root or this user can change it
    Missing, // nothing there
    Refused, // there, but someone else could have put it there or changed it
};

// Checks the program or module at path before it is started or loaded: the file and the
// folder it really is in (links followed) must belong to root or to the user this
// process runs as, and neither may be writable by the group or by others. Otherwise
// anyone who can write there could make Quillory run their code. On Trusted, real holds
// the file's real path, the one to load; otherwise why (of whySize) says what was found,
// naming the file or folder. Plain POSIX, no C++ library: the launcher uses it too.
PartCheck checkPart(const char *path, char (&real)[PATH_MAX], char *why, std::size_t whySize);

} // namespace quillory
