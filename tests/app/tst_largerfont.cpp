// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// Every window of the program under a system font half as large again as Qt's own (a
// desktop theme's, a larger scale): each control's text is whole inside the control, and
// every window is on the screen.
#include "FakeDialogs.h"
#include "FakePrintDialog.h"
#include "RecordingBrowser.h"
#include "WindowTexts.h"

#include "app/App.h"

#include <QtTest>

class TestLargerFont : public QObject
{
    Q_OBJECT
public:
    explicit TestLargerFont(App &app) : m_windows(app) {}

private Q_SLOTS:
    void initTestCase()
    {
        QFont larger = QApplication::font();
        larger.setPointSizeF(larger.pointSizeF() * 1.5);
        QApplication::setFont(larger);
        m_windows.start();
    }

    void everyTextIsWhole_data() { addWindowRows(); }
    void everyTextIsWhole()
    {
        QFETCH(QString, window);
        QWidget *shownWindow = m_windows.open(window);
        QVERIFY(shownWindow);
        const QStringList cut = clippedTexts(shownWindow);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        m_windows.close(shownWindow);
    }

private:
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
