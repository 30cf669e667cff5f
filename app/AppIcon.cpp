#include "app/AppIcon.h"

#include <QPainter>
#include <QPixmap>

namespace {

struct Disc {
    QPointF centre; // on a 32-unit grid
    QColor colour;
};

constexpr qreal kRadius = 9.5;

const Disc kDiscs[] = {
    {{16.0, 11.0}, QColor(255, 0, 0)},
    {{11.0, 20.5}, QColor(0, 255, 0)},
    {{21.0, 20.5}, QColor(0, 0, 255)},
};

QPixmap drawIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    // Adding the discs' light gives yellow, magenta, cyan and a white centre.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setPen(Qt::NoPen);
    for (const Disc& disc : kDiscs) {
        painter.setBrush(disc.colour);
        painter.drawEllipse(disc.centre, kRadius, kRadius);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1.0));
    for (const Disc& disc : kDiscs)
        painter.drawEllipse(disc.centre, kRadius, kRadius);
    return pixmap;
}

} // namespace

QIcon appIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(drawIcon(size));
    return icon;
}
