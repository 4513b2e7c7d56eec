// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "app/App.h"

// The desktop program: the Control Panel and every window. `quillory` starts it when it
// is given no arguments.
int main(int argc, char **argv)
{
    App app(argc, argv);
    return app.run();
}
