// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// Every window of the program under a system font half as large again as Qt's own (a
// desktop theme's, a larger scale): each control's text is whole inside the control, and
// every window is on the screen.
#include "FakeDialogs.h"
#include "FakePrintDialog.h"
#include "LocalHttpServer.h"
#include "RecordingBrowser.h"
#include "TempLibrary.h"
#include "WindowTexts.h"

#include "app/App.h"

#include <QScreen>
#include <QtTest>

class TestLargerFont : public QObject
{
    Q_OBJECT
public:
    explicit TestLargerFont(App &app) : m_app(app), m_windows(app, m_server) {}

private Q_SLOTS:
    void initTestCase()
    {
        m_lib.make("Yes,Inventions\n");
        m_server.neverAnswer();
        QFont larger = QApplication::font();
        larger.setPointSizeF(larger.pointSizeF() * 1.5);
        QApplication::setFont(larger);
        m_app.startUp();
    }

    void everyTextIsWhole_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : everyWindowName())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyTextIsWhole()
    {
        QFETCH(QString, window);
        QWidget *shownWindow = m_windows.open(window);
        QVERIFY(shownWindow);
        QVERIFY(QTest::qWaitForWindowExposed(shownWindow));
        const QStringList cut = clippedTexts(shownWindow);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        const QRect screen = shownWindow->screen()->availableGeometry();
        QVERIFY2(screen.contains(shownWindow->frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2 at %3,%4")
                                .arg(shownWindow->width())
                                .arg(shownWindow->height())
                                .arg(shownWindow->x())
                                .arg(shownWindow->y())));
        if (shownWindow != m_app.controlPanel())
            shownWindow->close();
    }

private:
    App &m_app;
    TempLibrary m_lib;
    LocalHttpServer m_server; // never answers: the Update window stays at its check
    WindowOpener m_windows;
};

int main(int argc, char **argv)
{
    App app(argc, argv, std::make_unique<FakeDialogs>(), std::make_unique<FakePrintDialog>(),
            std::make_unique<RecordingBrowser>());
    TestLargerFont test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_largerfont.moc"
