#include "details/Swatch.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kIconSide = 16;

} // namespace

QColor qColorOf(huemix::Color color) { return QColor(color.red(), color.green(), color.blue()); }

QIcon swatchIcon(huemix::Color color)
{
    QPixmap square(kIconSide, kIconSide);
    square.fill(qColorOf(color));
    QPainter painter(&square);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, kIconSide - 1, kIconSide - 1);
    return QIcon(square);
}
