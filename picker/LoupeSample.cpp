/*
 * Copies rectangles out of a picture, leaving transparent what lies outside it, and gives the
 * centre square to linearMean for the sampled colour.
 */
#include "picker/LoupeSample.h"

#include "picker/AreaAverage.h"

#include <QPainter>

QImage pixelsOf(const QImage& picture, const QRect& rect)
{
    QImage pixels(rect.size(), QImage::Format_ARGB32);
    pixels.fill(Qt::transparent);
    const QRect inside = rect & picture.rect();
    if (inside.isEmpty())
        return pixels;
    QPainter painter(&pixels);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // A rectangle starting at x = -2 meets the picture at 0, so the copy starts at 0 - (-2) = 2.
    painter.drawImage(inside.topLeft() - rect.topLeft(), picture, inside);
    return pixels;
}

std::optional<QRgb> sampledColor(const QImage& area, int side)
{
    const QPoint centre(area.width() / 2, area.height() / 2);
    return linearMean(pixelsOf(area, area::square(centre, side)));
}

huemix::Color colorOf(QRgb rgb) { return huemix::Color(qRed(rgb), qGreen(rgb), qBlue(rgb)); }
