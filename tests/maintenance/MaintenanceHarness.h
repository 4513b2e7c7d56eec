// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "FakeDialogs.h"
#include "TempLibrary.h"
#include "WindowDriver.h"
#include "library/DefaultTest.h"
#include "maintenance/Maintenance.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <optional>

// A library in a temporary folder, the Maintenance window on it, and its dialogs answered
// by a fake; the window is driven through its controls' names.
struct MaintenanceHarness : WindowDriver
{
    TempLibrary lib;
    FakeDialogs dialogs;
    QPointer<Maintenance> window;
    std::optional<quillory::TestIndex> closedWith;
    int closings = 0;

    ~MaintenanceHarness() { delete window; }

    // Opens the window on the library as it is, shown and active.
    Maintenance *open()
    {
        window = new Maintenance(dialogs, [this](const quillory::TestIndex &tests) {
            closedWith = tests;
            ++closings;
        });
        driven = window;
        window->show();
        if (!QTest::qWaitForWindowActive(window))
            qWarning("the Maintenance window did not become active");
        return window;
    }

    QTableWidget *tests() const { return get<QTableWidget>("Tests"); }
    QTableWidget *pairList() const { return get<QTableWidget>("TestLB"); }
    QPlainTextEdit *qField() const { return get<QPlainTextEdit>("QField"); }
    QPlainTextEdit *aField() const { return get<QPlainTextEdit>("AField"); }
    QLineEdit *testName() const { return get<QLineEdit>("TestName"); }
    QPushButton *button(const char *name) const { return get<QPushButton>(name); }

    // Types a pair the way the teacher does: question, Tab, answer, "Add Q/A".
    void typePair(const QString &question, const QString &answer) const
    {
        qField()->setFocus();
        QTest::keyClicks(qField(), question);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), answer);
        click("AddQA");
    }
    // Clear Info, a name, then the given number of numbered pairs.
    void buildTest(const QString &name, int from, int to) const
    {
        QTest::keyClicks(testName(), name);
        for (int i = from; i <= to; ++i)
            typePair(QStringLiteral("Question %1").arg(i), QStringLiteral("Answer %1").arg(i));
    }
    // The selected test chosen anew by a click.
    void choose(const QString &name) const
    {
        const QStringList names = column(tests(), 1);
        clickRow(tests(), int(names.indexOf(name)));
    }

    QByteArray index() const { return lib.read(QStringLiteral("testindex.txt")); }
};

// Numbered pairs "Question i" / "Answer i", one line each, as a test file holds them.
inline QByteArray numberedPairs(int from, int to)
{
    QByteArray out;
    for (int i = from; i <= to; ++i)
        out += "Question " + QByteArray::number(i) + "\tAnswer " + QByteArray::number(i) + '\n';
    return out;
}
