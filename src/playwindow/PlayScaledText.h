// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QFont>
#include <QLabel>
#include <QPixmap>

namespace quillory {

// A text shown as large as its place allows: the font grows with the widget until a
// text of referenceChars average characters fills its width, or the wrapped text its
// height. Lines break between words, or inside a word too long for a line, so no text
// ever leaves the widget. Fonts of the platform stand in for characters the chosen font
// lacks, as everywhere in Qt's widgets.
class PlayScaledText final : public QLabel
{
    Q_OBJECT
public:
    explicit PlayScaledText(int referenceChars, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The font the text is drawn in at the widget's present size.
    QFont fittedFont() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QFont remember(const QFont &fitted) const;

    int m_referenceChars;
    mutable QFont m_fitted;
    mutable QSize m_fittedFor;
    mutable QString m_fittedText;
    mutable QFont m_fittedBase;
    // The text as last drawn: glyphs this large are filled as outlines, which is too slow
    // to do again for every paint.
    QPixmap m_drawn;
    QString m_drawnText;
    QSize m_drawnFor;
    qint64 m_drawnKey = 0;
};

} // namespace quillory
