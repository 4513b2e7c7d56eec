// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// The Control Panel opens where its frame was left, under a window manager that frames
// it only after it was placed, run after run; and its title bar is on the screen whatever
// position the preferences file holds.
#include "FakeDialogs.h"
#include "FakePrintDialog.h"
#include "TempLibrary.h"

#include "panel/Window1.h"
#include "seams/WindowFrame.h"
#include "settings/prefModule.h"

#include <QMoveEvent>
#include <QScreen>
#include <QtTest>

namespace {

// A window manager with a 1-point border and a 20-point title bar. Until it has framed
// the window it takes a requested place as the window's own corner, as an X server does
// for a window created before it was placed; framing leaves the window where it is.
class FakeFrame final : public quillory::WindowFrame
{
public:
    bool framed(const QWidget &) const override { return m_framed; }
    QPoint corner(const QWidget &) const override
    {
        return m_framed ? m_window - kOffset : m_window;
    }
    void moveCorner(QWidget &, QPoint point) override
    {
        m_window = m_framed ? point + kOffset : point;
    }
    void frame(QWidget &window)
    {
        m_framed = true;
        QMoveEvent moved(window.pos(), window.pos());
        QCoreApplication::sendEvent(&window, &moved);
    }

    static constexpr QPoint kOffset{1, 20};

private:
    bool m_framed = false;
    QPoint m_window;
};

// Starts the Control Panel on the saved preferences, lets the window manager frame it,
// and returns where the frame's corner is; quits when told, saving the preferences.
QPoint run(bool quit)
{
    FakeDialogs dialogs;
    FakePrintDialog printer;
    FakeFrame frame;
    prefModule::loadPrefs();
    Window1 window(dialogs, printer, nullptr, &frame);
    window.show();
    frame.frame(window);
    const QPoint corner = frame.corner(window);
    if (quit)
        window.close();
    return corner;
}

QByteArray prefsAt(const QByteArray &topLeft)
{
    return "#Window1Position " + topLeft + "\n#NoStudents 25\n#NoCards 1\n#Mode True\n#TestNo 1\n";
}

} // namespace

class TestWindowPlace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tenRunsKeepThePlace();
    void titleBarOnTheScreen_data();
    void titleBarOnTheScreen();
};

void TestWindowPlace::tenRunsKeepThePlace()
{
    TempLibrary lib;
    lib.make("Yes,Inventions\n");
    lib.write(prefModule::prefsFileName(), prefsAt("200,300"));
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(run(true), QPoint(300, 200));
        QVERIFY2(lib.read(prefModule::prefsFileName()).startsWith("#Window1Position 200,300\n"),
                 qPrintable(QStringLiteral("run %1").arg(i)));
    }
}

void TestWindowPlace::titleBarOnTheScreen_data()
{
    QTest::addColumn<QByteArray>("saved"); // top,left as the file holds it
    QTest::newRow("negative") << QByteArray("-500,-500");
    QTest::newRow("above the screen") << QByteArray("-25,100");
    QTest::newRow("left of the screen") << QByteArray("100,-400");
    QTest::newRow("right of the screen") << QByteArray("100,5000");
    QTest::newRow("below the screen") << QByteArray("5000,100");
    QTest::newRow("huge") << QByteArray("2147483647,2147483647");
    QTest::newRow("hugely negative") << QByteArray("-2147483648,-2147483648");
    QTest::newRow("at the corner") << QByteArray("0,0");
}

void TestWindowPlace::titleBarOnTheScreen()
{
    QFETCH(QByteArray, saved);
    TempLibrary lib;
    lib.make("Yes,Inventions\n");
    lib.write(prefModule::prefsFileName(), prefsAt(saved));
    const QPoint corner = run(false);
    const QRect titleBar(corner, QSize(270, FakeFrame::kOffset.y()));
    QVERIFY2(QGuiApplication::primaryScreen()->availableGeometry().contains(titleBar),
             qPrintable(QStringLiteral("frame at %1,%2").arg(corner.x()).arg(corner.y())));
}

QTEST_MAIN(TestWindowPlace)
#include "tst_windowplace.moc"
