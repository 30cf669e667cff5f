#include "details/ColorLabel.h"

#include <QPainter>

namespace {

constexpr int kMargin = 4;

} // namespace

ColorLabel::ColorLabel(const QString& objectName, int pixelSize, QWidget* parent) : QLabel(parent)
{
    setObjectName(objectName);
    QFont face = font();
    face.setPixelSize(pixelSize);
    setFont(face);
    // Filled by its own paint: a new colour repaints the line alone.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumHeight(fontMetrics().height() + 2 * kMargin);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ColorLabel::setColors(QColor text, QColor background)
{
    if (text == m_text && background == m_background)
        return;
    m_text = text;
    m_background = background;
    update();
}

void ColorLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    painter.setPen(m_text);
    const QRect room = rect().adjusted(kMargin, 0, -kMargin, 0);
    painter.drawText(room, Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
}
