#include "numbers/NumberText.h"

namespace huemix {

qint64 readClampedDecimal(QByteArrayView text, qint64 min, qint64 max)
{
    qsizetype i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    // Once past the limit the digits no longer matter: stop growing, so a
    // long run of digits cannot overflow.
    const qint64 limit = negative ? -min : max;
    qint64 magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit)
            magnitude = limit;
    }
    return negative ? -magnitude : magnitude;
}

int hexDigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

} // namespace huemix
