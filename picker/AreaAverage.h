#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>

// The sides of the square a pick takes the mean of, in physical pixels: 1
// (the pixel itself) by default, then 3, 5, 7, 9 and 15.
namespace area {
inline constexpr int kSides[] = {1, 3, 5, 7, 9, 15};
inline constexpr int kDefaultSide = 1;

// The side itself where it is one of kSides, else the default (a settings
// file may hold anything).
int validSide(int side);
// The next side up (steps > 0) or down, stopping at the ends.
int stepSide(int side, int steps);
// The square of that side centred on the hot spot.
QRect square(QPoint hotSpot, int side);
} // namespace area

// The mean of the pixels in linear light (sRGB's transfer function undone,
// then done again), rounded to 8 bits a channel. Pixels whose alpha is 0 lie
// off every screen and do not count; none on a screen, nothing.
std::optional<QRgb> linearMean(const QImage& pixels);
