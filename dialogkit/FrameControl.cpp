#include "dialogkit/FrameControl.h"

#include <QPainter>

namespace {

// A one-pixel outline just inside `area`, made of filled strips rather than a
// pen, so it covers whole device pixels at any scale and never bleeds into
// what lies beside the frame.
void outline(QPainter& painter, const QRect& area, const QColor& color)
{
    painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), color);
    painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), color);
    painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), color);
    painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), color);
}

} // namespace

FrameControl::FrameControl(Kind kind, QString title, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_title(std::move(title))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Beneath the other controls, so a control's repaint does not repaint the
    // frame drawn around it.
    lower();
}

QString FrameControl::title() const { return m_title; }

void FrameControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    switch (m_kind) {
    case White:
        outline(painter, rect(), Qt::white);
        break;
    case EtchedLine:
        drawEtched(painter, QRect(0, 0, width(), 2));
        break;
    case Group: {
        // The frame runs through the middle of the title's line.
        const int top = fontMetrics().height() / 2;
        drawEtched(painter, rect().adjusted(0, top, 0, 0));
        drawTitle(painter);
        break;
    }
    }
}

void FrameControl::resizeEvent(QResizeEvent*)
{
    // The white frame is only its one-pixel ring: the preview drawn inside it
    // repaints without repainting the frame.
    if (m_kind == White)
        setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(1, 1, -1, -1))));
}

void FrameControl::drawEtched(QPainter& painter, const QRect& box) const
{
    const QRect outer = box.adjusted(0, 0, -1, -1);
    outline(painter, outer, palette().color(QPalette::Dark));
    outline(painter, outer.translated(1, 1), palette().color(QPalette::Light));
}

void FrameControl::drawTitle(QPainter& painter) const
{
    if (m_title.isEmpty())
        return;
    const QRect text = fontMetrics().boundingRect(m_title).translated(8, fontMetrics().ascent());
    const QRect backing = text.adjusted(-2, 0, 2, 0);
    painter.fillRect(backing, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(backing, Qt::AlignCenter, m_title);
}
