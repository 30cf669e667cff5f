#pragma once

#include <QByteArrayView>

namespace huemix {

// A decimal integer as C's atoi reads one: an optional sign, then digits up
// to the first other byte; no digits read as 0. The caller skips whatever
// blanks its format allows first. The value stays within [min, max], however
// many digits follow.
qint64 readClampedDecimal(QByteArrayView text, qint64 min, qint64 max);

// The value of one hexadecimal digit of either case, or -1 for any other
// character.
int hexDigitValue(char16_t c);

} // namespace huemix
