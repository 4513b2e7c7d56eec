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

#include "app/App.h"
#include "panel/Window1.h"
#include "playwindow/PlayClaimDialog.h"
#include "playwindow/PlayWindow.h"
#include "seams/Dialogs.h"
#include "updatewindow/updateWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QtTest>

namespace {

QString shown(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
}

// The room a control leaves its text, from the style's measures: a radio button's or a
// check box's indicator and the space after it, a push button's margins; 0 for a control
// without text of its own.
int textWidthRoom(const QWidget *c)
{
    const QStyle *style = c->style();
    if (qobject_cast<const QRadioButton *>(c))
        return c->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, c) -
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, c);
    if (qobject_cast<const QCheckBox *>(c))
        return c->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, c) -
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, c);
    if (qobject_cast<const QPushButton *>(c))
        return c->width() - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, c);
    return c->contentsRect().width();
}

QString textOf(const QWidget *c)
{
    // The Play window's large texts wrap and fit themselves.
    if (c->inherits("quillory::PlayScaledText"))
        return QString();
    if (const auto *label = qobject_cast<const QLabel *>(c)) {
        if (label->wordWrap())
            return QString();
        return label->buddy() ? shown(label->text()) : label->text();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(c))
        return shown(button->text());
    if (const auto *group = qobject_cast<const QGroupBox *>(c))
        return shown(group->title());
    return QString();
}

// The controls of a window whose text is wider (or, for a label, taller) than they are.
QStringList clipped(QWidget *window)
{
    QStringList out;
    for (const QWidget *c : window->findChildren<QWidget *>()) {
        const QString text = textOf(c);
        if (text.isEmpty() || !c->isVisibleTo(window) || c->geometry().isEmpty())
            continue;
        const QSize needed = c->fontMetrics().size(0, text);
        const bool tooTall =
            qobject_cast<const QLabel *>(c) && needed.height() > c->contentsRect().height();
        if (needed.width() > textWidthRoom(c) || tooTall)
            out.append(QStringLiteral("%1 \"%2\": %3x%4 in %5x%6")
                           .arg(c->objectName(), text)
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(c->width())
                           .arg(c->height()));
    }
    return out;
}

} // namespace

class TestLargerFont : public QObject
{
    Q_OBJECT
public:
    explicit TestLargerFont(App &app) : m_app(app) {}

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
        for (const char *name : {"Window1", "Maintenance", "Help", "AboutBox", "selfTest",
                                 "PlayWindow", "updateWindow", "ClaimDialog", "offer"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyTextIsWhole()
    {
        QFETCH(QString, window);
        QWidget *shownWindow = open(window);
        QVERIFY(shownWindow);
        QVERIFY(QTest::qWaitForWindowExposed(shownWindow));
        const QStringList cut = clipped(shownWindow);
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
    QWidget *named(const QString &name) const
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible())
                return w;
        return nullptr;
    }
    QWidget *open(const QString &window)
    {
        m_kept.reset();
        if (window == u"Window1")
            return m_app.controlPanel();
        if (window == u"Maintenance")
            m_app.MaintenanceShowMaintenance();
        else if (window == u"Help")
            m_app.HelpShow();
        else if (window == u"AboutBox")
            m_app.HelpAbout();
        else if (window == u"selfTest")
            m_app.CheckforUpdateCheckNow();
        else if (window == u"PlayWindow")
            m_app.FilePlayGame();
        else if (window == u"updateWindow")
            keep(new updateWindow(m_app.dialogs(), m_app.browser(), m_server.url()));
        else if (window == u"ClaimDialog")
            keep(new quillory::PlayClaimDialog({3, 14}));
        else
            keep(quillory::QtDialogs::questionBox(nullptr, QStringLiteral("New version available!"),
                                                  QStringLiteral("Version 9.0.0 is now available."),
                                                  QStringLiteral("Better cards."),
                                                  QStringLiteral("Go to Website"))
                     .release());
        return m_kept ? m_kept.get() : named(window);
    }
    void keep(QWidget *window)
    {
        m_kept.reset(window);
        window->show();
    }

    App &m_app;
    TempLibrary m_lib;
    LocalHttpServer m_server; // never answers: the Update window stays at its check
    std::unique_ptr<QWidget> m_kept;
};

int main(int argc, char **argv)
{
    App app(argc, argv, std::make_unique<FakeDialogs>(), std::make_unique<FakePrintDialog>(),
            std::make_unique<RecordingBrowser>());
    TestLargerFont test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_largerfont.moc"
