#include "mixer/ColorRef.h"

namespace huemix {

COLORREF packColorRef(int red, int green, int blue)
{
    return static_cast<COLORREF>(red & 0xFF) | static_cast<COLORREF>(green & 0xFF) << 8
        | static_cast<COLORREF>(blue & 0xFF) << 16;
}

int redOf(COLORREF colour) { return static_cast<int>(colour & 0xFF); }
int greenOf(COLORREF colour) { return static_cast<int>((colour >> 8) & 0xFF); }
int blueOf(COLORREF colour) { return static_cast<int>((colour >> 16) & 0xFF); }

QString formatColorCode(int red, int green, int blue, int codeStyle)
{
    const char* format = codeStyle == 1 ? "#%02X%02X%02X" : "#%02x%02x%02x";
    return QString::asprintf(format, red, green, blue);
}

COLORREF defaultPaletteEntry(int index)
{
    const int level = 12 * (index % 20);
    return packColorRef(level, level, 255);
}

} // namespace huemix
