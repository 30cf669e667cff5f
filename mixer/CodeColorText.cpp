#include "mixer/CodeColorText.h"

#include "mixer/ColorNames.h"
#include "mixer/GamutMap.h"
#include "numbers/NumberText.h"

#include <QLatin1String>

#include <algorithm>
#include <array>

namespace huemix {
namespace {

constexpr double kHugeWhole = 1e6; // beyond any range we check
constexpr int kFractionDigits = 9; // finer than any channel can show
constexpr int kQtHexWithAlpha = 8;

struct Number {
    double value = 0;
    bool hasPoint = false;
};

bool isDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

bool take(QStringView& rest, char16_t c)
{
    if (rest.isEmpty() || rest.front().unicode() != c)
        return false;
    rest = rest.sliced(1);
    return true;
}

void skipBlanks(QStringView& rest)
{
    while (!rest.isEmpty() && rest.front().isSpace())
        rest = rest.sliced(1);
}

// Digits, a fraction, or both: "12", "12.5", ".5". No sign, no exponent.
std::optional<Number> takeNumber(QStringView& rest)
{
    Number number;
    bool digits = false;
    for (; !rest.isEmpty() && isDigit(rest.front()); rest = rest.sliced(1)) {
        number.value = std::min(number.value * 10 + (rest.front().unicode() - '0'), kHugeWhole);
        digits = true;
    }
    if (take(rest, '.')) {
        number.hasPoint = true;
        if (rest.isEmpty() || !isDigit(rest.front()))
            return std::nullopt;
        double scale = 1;
        for (int i = 0; !rest.isEmpty() && isDigit(rest.front()); rest = rest.sliced(1), ++i) {
            if (i < kFractionDigits) {
                scale /= 10;
                number.value += (rest.front().unicode() - '0') * scale;
            }
        }
        digits = true;
    }
    if (!digits)
        return std::nullopt;
    return number;
}

// Blanks, at most one comma, blanks; something at least.
bool takeSeparator(QStringView& rest)
{
    const qsizetype before = rest.size();
    skipBlanks(rest);
    take(rest, ',');
    skipBlanks(rest);
    return rest.size() < before;
}

bool takeComma(QStringView& rest)
{
    skipBlanks(rest);
    const bool comma = take(rest, ',');
    skipBlanks(rest);
    return comma;
}

// Three whole numbers 0-255, or three fractions 0-1 when any has a point.
std::optional<Color> fromNumbers(const std::array<Number, 3>& numbers)
{
    const bool fractions = std::any_of(numbers.begin(), numbers.end(), [](const Number& n) { return n.hasPoint; });
    std::array<int, 3> channels{};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const double value = numbers[i].value;
        if (value > (fractions ? 1.0 : 255.0))
            return std::nullopt;
        channels[i] = fractions ? srgbChannelTo8Bit(value) : static_cast<int>(value);
    }
    return Color(channels[0], channels[1], channels[2]);
}

std::optional<Color> fromThreeNumbers(QStringView rest)
{
    std::array<Number, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0 && !takeSeparator(rest))
            return std::nullopt;
        const std::optional<Number> number = takeNumber(rest);
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
    }
    if (!rest.isEmpty())
        return std::nullopt;
    return fromNumbers(numbers);
}

// #rgb or #rrggbb without the #: the forms beside CSS's take no alpha digits.
std::optional<Color> fromHex(QStringView digits)
{
    if (digits.size() != 3 && digits.size() != 6)
        return std::nullopt;
    return colorOfHexDigits(digits);
}

// What QColor's string constructor reads, as far as a mixer needs: Qt puts
// the alpha of eight digits first.
std::optional<Color> fromQtName(QStringView name)
{
    if (!take(name, '#'))
        return namedColor(name);
    if (name.size() == kQtHexWithAlpha && hexDigitValue(name[0].unicode()) >= 0
        && hexDigitValue(name[1].unicode()) >= 0)
        return fromHex(name.sliced(2));
    return fromHex(name);
}

// The arguments of QColor(r, g, b) or QColor(r, g, b, a), whole numbers 0-255.
std::optional<Color> fromQtChannels(QStringView rest)
{
    std::array<int, 4> channels{};
    std::size_t count = 0;
    do {
        const std::optional<Number> number = takeNumber(rest);
        if (!number || number->hasPoint || number->value > 255 || count == channels.size())
            return std::nullopt;
        channels[count++] = static_cast<int>(number->value);
    } while (takeComma(rest));
    if (count < 3 || !rest.isEmpty())
        return std::nullopt;
    return Color(channels[0], channels[1], channels[2]);
}

std::optional<Color> fromQColor(QStringView arguments)
{
    arguments = arguments.trimmed();
    if (arguments.size() >= 2 && arguments.front().unicode() == '"' && arguments.back().unicode() == '"')
        return fromQtName(arguments.sliced(1, arguments.size() - 2));
    return fromQtChannels(arguments);
}

// The text inside a pair of brackets, or nothing.
std::optional<QStringView> bracketed(QStringView text, char16_t open, char16_t close)
{
    if (text.size() < 2 || text.front().unicode() != open || text.back().unicode() != close)
        return std::nullopt;
    return text.sliced(1, text.size() - 2).trimmed();
}

} // namespace

std::optional<Color> parseCodeColor(QStringView text)
{
    QStringView rest = text;
    if (rest.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return rest.size() == 8 ? fromHex(rest.sliced(2)) : std::nullopt;
    if (rest.size() == 6) {
        if (const std::optional<Color> code = fromHex(rest))
            return code;
    }
    if (rest.startsWith(QLatin1String("QColor"))) {
        if (const std::optional<QStringView> arguments = bracketed(rest.sliced(6), '(', ')'))
            return fromQColor(*arguments);
        return std::nullopt;
    }
    if (const std::optional<QStringView> inside = bracketed(rest, '(', ')'))
        return fromThreeNumbers(*inside);
    if (const std::optional<QStringView> inside = bracketed(rest, '[', ']'))
        return fromThreeNumbers(*inside);
    return fromThreeNumbers(rest);
}

} // namespace huemix
