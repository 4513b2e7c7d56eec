// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// The Control Panel opens where its frame was left, under a window manager that frames
// it only after it was placed, run after run; all of it is on the screen whatever
// position the preferences file holds; and where the window system does not say where
// the window is, the place saved before is kept.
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
    explicit FakeFrame(bool knowsPlace = true) : m_knowsPlace(knowsPlace) {}
    bool knowsPlace() const override { return m_knowsPlace; }
    bool framed(const QWidget &) const override { return m_framed; }
    QPoint corner(const QWidget &) const override
    {
        // What Wayland's Qt reports for every window.
        if (!m_knowsPlace)
            return {-30, -3};
        return m_framed ? m_window - kOffset : m_window;
    }
    QMargins margins(const QWidget &) const override
    {
        return {kOffset.x(), kOffset.y(), kOffset.x(), kOffset.x()};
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
    bool m_knowsPlace;
    bool m_framed = false;
    QPoint m_window;
};

// Where the frame was, and how large the window was with it.
struct Run
{
    QPoint corner;
    QSize frame;
};

// Starts the Control Panel on the saved preferences, lets the window manager frame it,
// and returns where the frame's corner is; quits when told, saving the preferences.
Run run(bool quit, bool knowsPlace = true)
{
    FakeDialogs dialogs;
    FakePrintDialog printer;
    FakeFrame frame(knowsPlace);
    prefModule::loadPrefs();
    Window1 window(dialogs, printer, nullptr, &frame);
    window.show();
    frame.frame(window);
    const Run out{frame.corner(window),
                  window.size() + QSize(2 * FakeFrame::kOffset.x(), FakeFrame::kOffset.y() + 1)};
    if (quit)
        window.close();
    return out;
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
    void wholeWindowOnTheScreen_data();
    void wholeWindowOnTheScreen();
    void placeKeptWhereTheSystemDoesNotTell();
};

void TestWindowPlace::tenRunsKeepThePlace()
{
    TempLibrary lib;
    lib.make("Yes,Inventions\n");
    lib.write(prefModule::prefsFileName(), prefsAt("40,300"));
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(run(true).corner, QPoint(300, 40));
        QVERIFY2(lib.read(prefModule::prefsFileName()).startsWith("#Window1Position 40,300\n"),
                 qPrintable(QStringLiteral("run %1").arg(i)));
    }
}

void TestWindowPlace::wholeWindowOnTheScreen_data()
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
    // The title bar on the screen, the bottom below it.
    QTest::newRow("low on the screen") << QByteArray("300,100");
}

void TestWindowPlace::wholeWindowOnTheScreen()
{
    QFETCH(QByteArray, saved);
    TempLibrary lib;
    lib.make("Yes,Inventions\n");
    lib.write(prefModule::prefsFileName(), prefsAt(saved));
    const Run opened = run(false);
    QVERIFY2(QGuiApplication::primaryScreen()->availableGeometry().contains(
                 QRect(opened.corner, opened.frame)),
             qPrintable(QStringLiteral("frame at %1,%2, %3x%4")
                            .arg(opened.corner.x())
                            .arg(opened.corner.y())
                            .arg(opened.frame.width())
                            .arg(opened.frame.height())));
}

void TestWindowPlace::placeKeptWhereTheSystemDoesNotTell()
{
    TempLibrary lib;
    lib.make("Yes,Inventions\n");
    lib.write(prefModule::prefsFileName(), prefsAt("40,300"));
    run(true, false);
    QVERIFY(lib.read(prefModule::prefsFileName()).startsWith("#Window1Position 40,300\n"));
}

QTEST_MAIN(TestWindowPlace)
#include "tst_windowplace.moc"
