// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// Where the Control Panel opens when its saved place is on no screen any more.
#include "panel/ScreenPosition.h"

#include <QtTest>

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
        const QRect projector(1920, 0, 1280, 800);
        const QList<QRect> one{laptop};
        const QList<QRect> two{laptop, projector};
        // The title bar below is 270 by 30.

        QTest::newRow("on the screen") << QPoint(150, 150) << one << QPoint(150, 150);
        QTest::newRow("at the top-left corner") << QPoint(0, 0) << one << QPoint(0, 0);
        QTest::newRow("mostly off the right, a grip still shows")
            << QPoint(1800, 500) << one << QPoint(1800, 500);
        QTest::newRow("on the projector") << QPoint(2500, 300) << two << QPoint(2500, 300);
        QTest::newRow("projector unplugged") << QPoint(2500, 300) << one << QPoint(1650, 300);
        QTest::newRow("too little of the bar shows")
            << QPoint(1900, 300) << one << QPoint(1650, 300);
        QTest::newRow("far below and right") << QPoint(5000, 5000) << one << QPoint(1650, 1010);
        QTest::newRow("title bar above the screen") << QPoint(400, -200) << one << QPoint(400, 0);
        QTest::newRow("title bar under the panel") << QPoint(400, 1030) << one << QPoint(400, 1010);
        QTest::newRow("left of every screen") << QPoint(-900, 500) << one << QPoint(0, 500);
        QTest::newRow("below the smaller screen: the nearest screen")
            << QPoint(2600, 1000) << two << QPoint(2600, 770);
        QTest::newRow("screen left of the primary")
            << QPoint(-2000, 100) << QList<QRect>{{-1280, 0, 1280, 1024}, laptop}
            << QPoint(-1280, 100);
        QTest::newRow("screen narrower than the bar")
            << QPoint(500, 500) << QList<QRect>{{0, 0, 200, 150}} << QPoint(0, 120);
        QTest::newRow("position at the end of the number range")
            << QPoint(std::numeric_limits<int>::max(), std::numeric_limits<int>::min()) << one
            << QPoint(1650, 0);
        QTest::newRow("no screen known")
            << QPoint(5000, 5000) << QList<QRect>{} << QPoint(5000, 5000);
    }
    void visiblePosition()
    {
        QFETCH(QPoint, saved);
        QFETCH(QList<QRect>, screens);
        QFETCH(QPoint, opens);
        QCOMPARE(quillory::visiblePosition(saved, QSize(270, 30), screens), opens);
    }
};

QTEST_GUILESS_MAIN(TestScreenPosition)
#include "tst_screenposition.moc"
