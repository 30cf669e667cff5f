#include "copystr/TokenText.h"

#include "copystr/TemplateChannels.h"
#include "numbers/NumberText.h"

#include <cmath>
#include <cstring>

namespace huemix {
namespace {

constexpr std::int64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
// Relative to the value, far below the last decimal a token can show: lets
// an exact decimal half that a conversion left a hair short of it still
// round away from zero. An 8-bit colour's rational values (hues, HSL, HSV,
// HWB and CMYK percentages, fractions) that are no half lie at least 1/510
// of a unit from one, even at six decimals of a hue of 360.
constexpr double kHalfNudge = 1e-12;
// Sign, three digits, point and six decimals.
constexpr int kLongestNumber = 11;
constexpr int kMaxTokenText = kMaxTokenWidth + kLongestNumber + 1;
constexpr double kRangeSlack = 1e-4;
// Beyond any value a channel has, in units of six decimals.
constexpr std::int64_t kMaxUnits = 1000000000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isHex(const TokenFormat& format) { return format.type == 'x' || format.type == 'X'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameText(QByteArrayView a, QByteArrayView b, bool ignoringCase)
{
    if (!ignoringCase)
        return a == b;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The digits without padding, into buffer; returns their length.
int unpaddedText(char* buffer, std::int64_t units, const TokenFormat& format)
{
    if (isHex(format)) {
        const char* digits = format.type == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
        const auto value = static_cast<unsigned>(units & 0xFF);
        buffer[0] = digits[value >> 4];
        buffer[1] = digits[value & 0xF];
        return 2;
    }
    int length = 0;
    std::uint64_t magnitude = units < 0 ? static_cast<std::uint64_t>(-units) : static_cast<std::uint64_t>(units);
    if (units < 0)
        buffer[length++] = '-';
    char reversed[24];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0 || count <= format.decimals);
    while (count > 0) {
        if (count == format.decimals)
            buffer[length++] = '.';
        buffer[length++] = reversed[--count];
    }
    return length;
}

// Digits with an optional sign and point, as unpaddedText writes them.
std::optional<std::int64_t> parseNumber(QByteArrayView text, int decimals)
{
    qsizetype i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (negative)
        ++i;
    std::int64_t units = 0;
    int fraction = -1;
    bool digits = false;
    for (; i < text.size(); ++i) {
        if (text[i] == '.' && fraction < 0) {
            fraction = 0;
            continue;
        }
        if (!isDigit(text[i]) || units > kMaxUnits)
            return std::nullopt;
        units = units * 10 + (text[i] - '0');
        digits = true;
        if (fraction >= 0)
            ++fraction;
    }
    if (!digits || (decimals > 0 ? fraction != decimals : fraction >= 0))
        return std::nullopt;
    return negative ? -units : units;
}

} // namespace

std::optional<TokenFormat> parseTokenFormat(QByteArrayView text, int channel)
{
    const TemplateChannel& info = templateChannel(channel);
    TokenFormat format;
    qsizetype i = 0;
    if (i < text.size() && text[i] == '0') {
        format.zeroPad = true;
        ++i;
    }
    for (int digits = 0; i < text.size() && isDigit(text[i]); ++i, ++digits) {
        if (digits == 2)
            return std::nullopt;
        format.width = format.width * 10 + (text[i] - '0');
    }
    int precision = -1;
    if (i < text.size() && text[i] == '.') {
        if (i + 1 >= text.size() || !isDigit(text[i + 1]) || text[i + 1] - '0' > kMaxTokenPrecision)
            return std::nullopt;
        precision = text[i + 1] - '0';
        i += 2;
    }
    if (i < text.size() && std::strchr("dxXu", text[i])) {
        format.type = text[i];
        ++i;
    }
    if (i != text.size())
        return std::nullopt;
    if (isHex(format))
        return precision < 0 && info.model == ChannelModel::Rgb ? std::optional<TokenFormat>(format) : std::nullopt;
    const bool fraction = format.type == 'u';
    format.decimals = precision >= 0 ? precision : fraction ? 3 : info.defaultPrecision;
    format.scale = fraction ? info.fullScale : 1.0;
    return format;
}

std::int64_t tokenUnits(double value, const TokenFormat& format)
{
    const double fraction = value / format.scale;
    const auto unit = static_cast<double>(kPowersOfTen[format.decimals]);
    const double scaled = fraction * unit;
    const double nudge = (scaled < 0 ? -kHalfNudge : kHalfNudge) * std::max(1.0, std::fabs(fraction)) * unit;
    return static_cast<std::int64_t>(std::round(scaled + nudge));
}

int writeTokenText(char* buffer, std::int64_t units, const TokenFormat& format)
{
    char digits[kLongestNumber + 1];
    const int length = unpaddedText(digits, units, format);
    const int padding = std::max(0, format.width - length);
    const int sign = format.zeroPad && digits[0] == '-' ? 1 : 0;
    std::memcpy(buffer, digits, static_cast<std::size_t>(sign));
    std::memset(buffer + sign, format.zeroPad ? '0' : ' ', static_cast<std::size_t>(padding));
    std::memcpy(buffer + sign + padding, digits + sign, static_cast<std::size_t>(length - sign));
    return length + padding;
}

void appendTokenText(QByteArray& out, std::int64_t units, const TokenFormat& format)
{
    char text[kMaxTokenText];
    out.append(text, writeTokenText(text, units, format));
}

std::optional<std::int64_t> readTokenUnits(QByteArrayView text, const TokenFormat& format, int channel, bool trimmed)
{
    QByteArrayView digits = text;
    // Padding blanks, then the number; zeros are part of the number's text.
    while (!format.zeroPad && !digits.isEmpty() && digits.front() == ' ')
        digits = digits.sliced(1);
    std::optional<std::int64_t> units;
    if (isHex(format)) {
        while (digits.size() > 2 && format.zeroPad && digits.front() == '0')
            digits = digits.sliced(1);
        const int high = digits.size() == 2 ? hexDigitValue(static_cast<unsigned char>(digits[0])) : -1;
        const int low = digits.size() == 2 ? hexDigitValue(static_cast<unsigned char>(digits[1])) : -1;
        if (high < 0 || low < 0)
            return std::nullopt;
        units = high * 16 + low;
    } else {
        units = parseNumber(digits, format.decimals);
    }
    if (!units)
        return std::nullopt;
    char written[kMaxTokenText];
    const int length = writeTokenText(written, *units, format);
    int from = 0;
    while (trimmed && length - from > text.size() && written[from] == ' ')
        ++from;
    if (length - from != text.size() || !sameText(QByteArrayView(written + from, length - from), text, isHex(format)))
        return std::nullopt;
    // A hair beyond the range: an 8-bit colour's conversions land a few ulps
    // past its ends, and six decimals show them.
    const TemplateChannel& info = templateChannel(channel);
    const double value = valueOfUnits(*units, format);
    const double slack = info.fullScale * kRangeSlack;
    if (value < info.min - slack || value > info.max + slack)
        return std::nullopt;
    return units;
}

double valueOfUnits(std::int64_t units, const TokenFormat& format)
{
    return static_cast<double>(units) / static_cast<double>(kPowersOfTen[format.decimals]) * format.scale;
}

double halfUnitOf(const TokenFormat& format)
{
    return 0.5 / static_cast<double>(kPowersOfTen[format.decimals]) * format.scale;
}

int maxTokenTextLength(const TokenFormat& format) { return std::max(format.width, isHex(format) ? 2 : kLongestNumber); }

} // namespace huemix
