#include "mixer/ColorRef.h"

#include "numbers/NumberText.h"

#include <array>

namespace huemix {

QString formatColorCode(Color color, CodeStyle style)
{
    const char* format = style == CodeStyle::Upper ? "#%02X%02X%02X" : "#%02x%02x%02x";
    return QString::asprintf(format, color.red(), color.green(), color.blue());
}

std::optional<Color> colorOfHexDigits(QStringView digits)
{
    const qsizetype size = digits.size();
    if (size != 3 && size != 4 && size != 6 && size != 8)
        return std::nullopt;
    std::array<int, 8> nibbles{};
    for (qsizetype i = 0; i < size; ++i) {
        nibbles[static_cast<std::size_t>(i)] = hexDigitValue(digits[i].unicode());
        if (nibbles[static_cast<std::size_t>(i)] < 0)
            return std::nullopt;
    }
    if (size <= 4)
        return Color(nibbles[0] * 17, nibbles[1] * 17, nibbles[2] * 17);
    return Color(nibbles[0] * 16 + nibbles[1], nibbles[2] * 16 + nibbles[3], nibbles[4] * 16 + nibbles[5]);
}

Color defaultPaletteEntry(int index)
{
    const int level = 12 * (index % 20);
    return Color(level, level, 255);
}

} // namespace huemix
