/*
 * Fills plain rectangles on the caller's painter, so its pen and brush play no part.
 */
#include "widgets/ColorBox.h"

#include <QPainter>

void drawColorBox(QPainter& painter, const QRect& box, huemix::Color color)
{
    painter.fillRect(box, Qt::black);
    // A 10x10 box keeps an 8x8 middle.
    painter.fillRect(box.adjusted(1, 1, -1, -1), QColor(color.red(), color.green(), color.blue()));
}

void drawFocusRing(QPainter& painter, const QRect& box, QPoint offset)
{
    for (int x = box.left(); x <= box.right(); ++x) {
        for (int y = box.top(); y <= box.bottom(); ++y) {
            const bool onOutline = x == box.left() || x == box.right() || y == box.top() || y == box.bottom();
            // Odd sums keep what is already painted, so the ring goes on after the box.
            if (onOutline && (x + y + offset.x() + offset.y()) % 2 == 0)
                painter.fillRect(QRect(x, y, 1, 1), Qt::white);
        }
    }
}
