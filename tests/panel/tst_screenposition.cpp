// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// Where the Control Panel opens when all of it would not be on a screen at its saved place.
#include "panel/ScreenPosition.h"

#include <QtTest>

// Each row gives a saved top-left, the screens' available areas, and the top-left the panel should
// open at, for a window that is 270 by 540 with its frame.
class TestScreenPosition : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void visiblePosition_data()
    {
        QTest::addColumn<QPoint>("saved");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QPoint>("opens");

        // A laptop with a panel along its bottom, and a projector to its right.
        const QRect laptop(0, 0, 1920, 1040);
        // The projector starts where the laptop ends, at x 1920, and is only 800 high, so it is
        // shorter than the laptop.
        const QRect projector(1920, 0, 1280, 800);
        const QList<QRect> one{laptop};
        const QList<QRect> two{laptop, projector};
        // The window below, with its frame, is 270 by 540.

        QTest::newRow("on the screen") << QPoint(150, 150) << one << QPoint(150, 150);
        QTest::newRow("at the top-left corner") << QPoint(0, 0) << one << QPoint(0, 0);
        // 1800 + 270 = 2070 passes the laptop's right edge at 1920, so x comes back to 1920 − 270
        // = 1650 and y stays.
        QTest::newRow("partly off the right: all of it comes back")
            << QPoint(1800, 400) << one << QPoint(1650, 400);
        QTest::newRow("on the projector") << QPoint(2500, 200) << two << QPoint(2500, 200);
        QTest::newRow("projector unplugged") << QPoint(2500, 200) << one << QPoint(1650, 200);
        // Both edges are pulled in: x to 1920 − 270 = 1650 and y to 1040 − 540 = 500.
        QTest::newRow("far below and right") << QPoint(5000, 5000) << one << QPoint(1650, 500);
        QTest::newRow("title bar above the screen") << QPoint(400, -200) << one << QPoint(400, 0);
        // 700 + 540 = 1240 reaches past the available bottom at 1040, so y rises to 1040 − 540 =
        // 500.
        QTest::newRow("bottom under the panel") << QPoint(400, 700) << one << QPoint(400, 500);
        QTest::newRow("left of every screen") << QPoint(-900, 300) << one << QPoint(0, 300);
        // The projector is only 800 high, so y becomes 800 − 540 = 260, while x fits as it is:
        // 2600 + 270 = 2870 is within 3200.
        QTest::newRow("below the smaller screen: the nearest screen")
            << QPoint(2600, 1000) << two << QPoint(2600, 260);
        // The window spans x 1800 to 2070, 120 pixels on the laptop and 150 on the projector; the
        // expected 1920 moves it wholly onto the projector.
        QTest::newRow("across both screens: onto the nearer")
            << QPoint(1800, 100) << two << QPoint(1920, 100);
        QTest::newRow("screen left of the primary")
            << QPoint(-2000, 100) << QList<QRect>{{-1280, 0, 1280, 1024}, laptop}
            << QPoint(-1280, 100);
        // Scale 2 leaves 960 by 540 logical pixels, so only y 0 fits the 540-high window; x 150 +
        // 270 = 420 fits and stays.
        QTest::newRow("scale 2 on 1920x1080: the bottom comes up")
            << QPoint(150, 150) << QList<QRect>{{0, 0, 960, 540}} << QPoint(150, 0);
        QTest::newRow("screen smaller than the window: its top-left part")
            << QPoint(500, 500) << QList<QRect>{{0, 0, 200, 150}} << QPoint(0, 0);
        // The extreme coordinates must come back inside the screen like any other place, not wrap
        // around.
        QTest::newRow("position at the end of the number range")
            << QPoint(std::numeric_limits<int>::max(), std::numeric_limits<int>::min()) << one
            << QPoint(1650, 0);
        // With an empty list of screens the saved point is returned as it is.
        QTest::newRow("no screen known")
            << QPoint(5000, 5000) << QList<QRect>{} << QPoint(5000, 5000);
    }
    void visiblePosition()
    {
        QFETCH(QPoint, saved);
        QFETCH(QList<QRect>, screens);
        QFETCH(QPoint, opens);
        QCOMPARE(quillory::visiblePosition(saved, QSize(270, 540), screens), opens);
    }
};

// Only geometry is tested here, so no widget application is made.
QTEST_GUILESS_MAIN(TestScreenPosition)
#include "tst_screenposition.moc"
