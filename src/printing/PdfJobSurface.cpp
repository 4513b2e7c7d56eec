// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printing/PdfJobSurface.h"

#include "printcore/GameCardPdf.h"
#include "printcore/PaperChoice.h"

namespace quillory {

PdfJobSurface::PdfJobSurface(Job job) : m_job(std::move(job)) {}

PdfJobSurface::~PdfJobSurface()
{
    if (!m_painter && m_job.undrawnEnd)
        m_job.undrawnEnd(m_cards.get());
    m_painter.reset(); // ends the drawn job, if there is one
}

GameCardPdf *PdfJobSurface::gameCardPdf()
{
    // Cards on paper smaller than their design are drawn, scaled down to fit.
    if (!m_cards && !m_painter && GameCardPdf::canWrite() &&
        !fitToPaper(QSizeF(m_job.width, m_job.height)).scaled())
        m_cards =
            std::make_unique<GameCardPdf>(m_job.width, m_job.height, m_job.title, m_job.creator);
    return m_painter ? nullptr : m_cards.get();
}

PrintSurface &PdfJobSurface::painter()
{
    if (!m_painter)
        m_painter = m_job.painter();
    return *m_painter;
}

} // namespace quillory
