#include "details/Swatch.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kIconSide = 16;

} // namespace

QColor qColorOf(huemix::Color colour) { return QColor(colour.red(), colour.green(), colour.blue()); }

QIcon swatchIcon(huemix::Color colour)
{
    QPixmap square(kIconSide, kIconSide);
    square.fill(qColorOf(colour));
    QPainter painter(&square);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, kIconSide - 1, kIconSide - 1);
    return QIcon(square);
}
