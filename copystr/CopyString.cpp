#include "copystr/CopyString.h"

#include <cstdio>

namespace huemix {
namespace {

int componentFor(char letter, int red, int green, int blue)
{
    switch (letter) {
    case 'r': case 'R': return red;
    case 'g': case 'G': return green;
    case 'b': case 'B': return blue;
    default: return -1;
    }
}

} // namespace

QByteArray expandCopyString(const QByteArray& tmpl, int red, int green, int blue)
{
    QByteArray out;
    out.reserve(tmpl.size() + 16);
    const int n = tmpl.size();
    for (int i = 0; i < n; ++i) {
        const char sign = tmpl[i];
        // The byte after the last one is the terminator, which is no letter.
        const char letter = i + 1 < n ? tmpl[i + 1] : '\0';
        const int value = componentFor(letter, red, green, blue);
        if ((sign != '%' && sign != '$') || value < 0) {
            out += sign;
            continue;
        }
        const bool upper = letter >= 'A' && letter <= 'Z';
        const char* format = sign == '$' ? "%d" : (upper ? "%02X" : "%02x");
        char digits[16];
        std::snprintf(digits, sizeof digits, format, value);
        out += digits;
        ++i;
    }
    return out;
}

int selectedTemplateIndex(int stringSelect)
{
    return stringSelect >= 0 && stringSelect <= 4 ? stringSelect : 0;
}

} // namespace huemix
