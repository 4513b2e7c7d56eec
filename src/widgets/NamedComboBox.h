// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QComboBox>

namespace quillory {

// A list to choose from whose name assistive tools read as its name, with the current
// entry as its value. Qt's own reading of a list box on Linux gives the current entry as
// the name, so a screen reader would never say what the list is for.
class NamedComboBox final : public QComboBox
{
    Q_OBJECT
public:
    NamedComboBox(const QString &name, QWidget *parent = nullptr);
};

} // namespace quillory
