// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "printing/PrintSurface.h"

#include <QList>

namespace quillory {

// One call made on a recording surface, with the drawing state it was made in.
struct RecordedCall
{
    enum class Kind {
        SetFont,
        SetTextSize,
        SetBold,
        SetColour,
        SetPen,
        DrawText,
        DrawRect,
        NextPage,
        TextBlock
    };
    Kind kind = Kind::DrawText;
    QString text;    // DrawText: the text; SetFont: the family; TextBlock: its lines
    int x = 0;       // DrawText, DrawRect, TextBlock
    int y = 0;       // DrawText, DrawRect, TextBlock
    int width = 0;   // DrawText: the wrap width; DrawRect, TextBlock: the width
    int height = 0;  // DrawRect, TextBlock
    int page = 0;    // 0-based page the call was made on
    QString font;    // state after the call
    double size = 0; // state after the call
    bool bold = false;
    QColor colour;
    Pen pen;
};

// Every call of one print job.
struct Recording
{
    QList<RecordedCall> calls;
    bool ended = false; // the surface was destroyed, so the job went out

    int pageCount() const; // pages begun: 1 + the number of next-page calls
    // The drawn texts (or rectangles), of one page or of all pages (page < 0).
    QList<RecordedCall> texts(int page = -1) const;
    QList<RecordedCall> rects(int page = -1) const;
};

// A surface that draws nothing and keeps every call, so tests can assert exact texts,
// fonts, sizes and positions.
class RecordingSurface final : public PrintSurface
{
public:
    explicit RecordingSurface(Recording &into) : m_rec(into) {}
    ~RecordingSurface() override { m_rec.ended = true; }

    void setFont(const QString &family) override;
    void setTextSize(double points) override;
    void setBold(bool on) override;
    void setColour(const QColor &colour) override;
    void setPen(const Pen &pen) override;
    void drawText(const QString &text, int x, int y, int wrapWidth) override;
    void drawRect(int x, int y, int width, int height) override;
    void nextPage() override;
    void printTextBlock(TextBlockPrinter &block, int x, int y, int height) override;
    // Measured as a page would lay the text out in the recorded font.
    double textWidth(const QString &text) override;

private:
    RecordedCall &record(RecordedCall::Kind kind);

    Recording &m_rec;
    QString m_font;
    double m_size = 12;
    bool m_bold = false;
    QColor m_colour = Qt::black;
    Pen m_pen;
    int m_page = 0;
};

} // namespace quillory
