#pragma once

#include "printing/PrintSurface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <functional>
#include <memory>
#include <optional>

class QPagedPaintDevice;

namespace quillory {

// Draws a print job with a QPainter on a printer or a PDF writer, one unit being one
// point from the page's top-left corner. The device must be set to 72 dots per inch and
// to the full page (no margins) before the surface is made: a painter scaled down from a
// printer's own resolution writes PDF text that readers cannot search.
//
// The painter begins at the first drawing call, so a job that draws nothing leaves
// nothing behind: no blank page, no file.
class PainterSurface final : public PrintSurface
{
public:
    explicit PainterSurface(QPagedPaintDevice *device);
    // The surface keeps the device (a QPrinter, say) for the life of the job.
    explicit PainterSurface(std::unique_ptr<QPagedPaintDevice> device);
    ~PainterSurface() override;

    // Called once when the job ends, with false when the device could not be painted on.
    void setOnEnd(std::function<void(bool drew, bool ok)> onEnd) { m_onEnd = std::move(onEnd); }

    void setFont(const QString &family) override;
    void setTextSize(double points) override;
    void setBold(bool on) override;
    void setColour(const QColor &colour) override;
    void drawText(const QString &text, int x, int y, int wrapWidth) override;
    void drawRect(int x, int y, int width, int height) override;
    void nextPage() override;
    void printTextBlock(TextBlockPrinter &block, int x, int y, int height) override;

    // Ends the job now; later calls draw nothing.
    void end();

    // The surface's font when no other is set.
    static QString defaultFontFamily() { return QStringLiteral("Helvetica"); }

private:
    bool begin();
    void applyFont();
    void applyPen();
    qreal advance(const QString &text);

    std::unique_ptr<QPagedPaintDevice> m_owned;
    QPagedPaintDevice *m_device;
    QPainter m_painter;
    QFont m_font;
    QColor m_colour = Qt::black;
    std::optional<QFontMetricsF> m_metrics;
    QString m_fontKey;
    QHash<QString, qreal> m_advances; // font key + text -> width; copies repeat their texts
    std::function<void(bool, bool)> m_onEnd;
    bool m_begun = false;
    bool m_failed = false;
    bool m_ended = false;
};

} // namespace quillory
