#pragma once

#include "mixer/Color.h"

#include <QImage>
#include <QRect>

#include <optional>

// The pixels of the rectangle, in the picture's own coordinates, as
// ARGB32; alpha 0 where the rectangle leaves the picture.
QImage pixelsOf(const QImage& picture, const QRect& rect);

// The colour a pick takes from loupeArea's pixels: the linear-light mean of
// the square of that side at their centre; nothing where no pixel of it is on
// a screen.
std::optional<QRgb> sampledColor(const QImage& area, int side);

huemix::Color colorOf(QRgb rgb);
