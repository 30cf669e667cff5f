/*
 * Has the style paint the slider first, then draws the focus ring on top.
 */
#include "dialogkit/TrackbarControl.h"

#include <QPainter>

TrackbarControl::TrackbarControl(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

void TrackbarControl::paintEvent(QPaintEvent* event)
{
    QSlider::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QPen pen(palette().color(QPalette::WindowText));
    pen.setWidth(1);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws one past the rectangle's size: 99 wide fills a width of 100.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
