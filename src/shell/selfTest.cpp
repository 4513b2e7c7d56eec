#include "shell/selfTest.h"

#include "quillory/Version.h"
#include "widgets/Placement.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

using quillory::place;

selfTest::selfTest(std::function<void()> checkForUpdates, QWidget *parent)
    : QMainWindow(parent), m_checkForUpdates(std::move(checkForUpdates))
{
    setObjectName(QStringLiteral("selfTest"));
    setWindowTitle(QStringLiteral("Self Test"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    QWidget *client = quillory::placeClient(this, "selfTestClient", QSize(212, 102));

    QFont bold = client->font();
    bold.setBold(true);
    StaticText1 =
        place(new QLabel(QStringLiteral("Version:"), client), "StaticText1", QRect(38, 20, 67, 20));
    StaticText1->setFont(bold);
    StaticText1->setTextFormat(Qt::PlainText);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StaticText2 = place(new QLabel(QStringLiteral("1.1.0 Intel"), client), "StaticText2",
                        QRect(110, 20, 65, 20));
    StaticText2->setTextFormat(Qt::PlainText);
    StaticText2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PushButton1 = place(new QPushButton(QStringLiteral("Check for Updates"), client), "PushButton1",
                        QRect(28, 61, 157, 21));
    PushButton1->setFont(bold);
    PushButton1->setDefault(true);
    PushButton1->setFocus();
    connect(PushButton1, &QPushButton::clicked, this, &selfTest::PushButton1_Action);

    // Opening: the running version in place of the designed one. It may be longer than
    // the designed "1.1.0 Intel": the label then grows to the right, so none of it is cut.
    StaticText2->setText(quillory::longVersionText());
    const int needed = StaticText2->fontMetrics().horizontalAdvance(StaticText2->text()) + 2;
    if (needed > StaticText2->width())
        StaticText2->resize(std::min(needed, client->width() - StaticText2->x()),
                            StaticText2->height());
}

void selfTest::PushButton1_Action()
{
    // The Update window opens, and this window closes as the check starts.
    if (m_checkForUpdates)
        m_checkForUpdates();
    close();
}

void selfTest::keyPressEvent(QKeyEvent *event)
{
    // Return presses the default button wherever the focus is.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        PushButton1->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
