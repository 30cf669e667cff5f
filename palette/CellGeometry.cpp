#include "palette/CellGeometry.h"

namespace huemix {
namespace {

constexpr int kCellLeft = 95;
constexpr int kCellPitch = 13;
constexpr int kCellWidth = 12;
constexpr int kCellHeight = 13;
constexpr int kUpperTop = 96;
constexpr int kLowerTop = 110;

} // namespace

QRect paletteCellBox(int index)
{
    const int column = index % kPaletteColumns;
    const int top = index < kPaletteColumns ? kUpperTop : kLowerTop;
    return QRect(kCellLeft + kCellPitch * column, top, kCellWidth, kCellHeight);
}

int paletteCellAt(QPoint point)
{
    for (int column = 0; column < kPaletteColumns; ++column) {
        const int left = kCellLeft + 1 + kCellPitch * column;
        if (point.x() < left || point.x() > left + 10)
            continue;
        if (point.y() >= kUpperTop + 1 && point.y() <= kUpperTop + 11)
            return column;
        if (point.y() >= kLowerTop + 1 && point.y() <= kLowerTop + 11)
            return column + kPaletteColumns;
    }
    return -1;
}

QRect previewBox() { return QRect(QPoint(13, 12), QPoint(80, 69)); }

QRect paletteArea() { return paletteCellBox(0).united(paletteCellBox(kPaletteCells - 1)); }

} // namespace huemix
