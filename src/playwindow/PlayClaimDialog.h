// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QListWidget;

namespace quillory {

// "Check a claim": the teacher types the numbers a student marked and sees at once, for
// each, whether it has been called and with which question, and one line for them all.
class PlayClaimDialog final : public QDialog
{
    Q_OBJECT
public:
    // calledSoFar: the numbers called so far, in calling order.
    PlayClaimDialog(const QList<int> &calledSoFar, QWidget *parent = nullptr);

private:
    void check();

    QList<int> m_called;
    QLineEdit *ClaimNumbers = nullptr;
    QListWidget *ClaimResults = nullptr;
    QLabel *ClaimSummary = nullptr;
};

} // namespace quillory
