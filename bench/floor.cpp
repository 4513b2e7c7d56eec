// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// The least a PDF from this machine's Qt can cost: start the same headless Qt, set up the
// same PDF writer (72 dots per inch, the whole A4 page), draw one line of text, write the
// file and exit. The benchmark reports every case as a multiple of this.
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("floor.pdf");
    QBuffer pages;
    pages.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pages);
        writer.setResolution(72);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setCreator(QStringLiteral("floor"));
        QPainter painter(&writer);
        QFont font(QStringLiteral("Helvetica"));
        font.setPointSize(12);
        painter.setFont(font);
        painter.drawText(QPointF(20, 30), QStringLiteral("One line of text"));
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pages.data()) != pages.size())
        return 1;
    return 0;
}
