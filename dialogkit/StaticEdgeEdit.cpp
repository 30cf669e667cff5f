#include "dialogkit/StaticEdgeEdit.h"

#include "dialogkit/ControlAccessible.h"

#include <QPainter>

StaticEdgeEdit::StaticEdgeEdit(QWidget* parent) : QLineEdit(parent)
{
    // Before setReadOnly, whose news for readers makes the interface.
    guardControlAccessibility(this);
    setReadOnly(true);
    setFrame(false);
    // Room for the edge, and the text a pixel off it.
    setContentsMargins(1, 1, 1, 1);
    setTextMargins(1, 0, 1, 0);
}

void StaticEdgeEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    // One-pixel fills, which the raster engine draws far quicker than lines.
    QPainter painter(this);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    painter.fillRect(0, 0, width(), 1, dark);
    painter.fillRect(0, 0, 1, height(), dark);
    painter.fillRect(0, height() - 1, width(), 1, light);
    painter.fillRect(width() - 1, 1, 1, height() - 1, light);
}
