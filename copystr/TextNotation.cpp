/*
 * Rewrites a text that names a colour so that it names another colour in the same notation. A
 * Writer first tries the caller's templates; failing that, it cuts the core out of a text that
 * parseColorText accepts, and the core's shape decides whether hex digits, a name or three numbers
 * are replaced. Numbers become slots, are converted through a Model, and gain decimals until the
 * text reads back as the wanted colour. A step that can't keep the notation returns nullopt, and
 * write() falls back to a fixed form. The fallback relies on notes that earlier steps leave in
 * mutable members, so the order of steps in write() matters.
 */
#include "copystr/TextNotation.h"

#include "copystr/ColorInput.h"
#include "copystr/CopyAsFormats.h"
#include "copystr/CopyString.h"
#include "copystr/TemplateUtf8.h"
#include "mixer/ColorNames.h"
#include "mixer/ColorRef.h"
#include "mixer/ColorSpaces.h"
#include "mixer/ColorText.h"

#include <QLatin1String>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace huemix {
namespace {

// Beyond the finest Copy as form: every 8-bit colour reads back by then.
constexpr int kMostDecimals = 7;
constexpr double kPi = 3.14159265358979323846;

// Number is a bare number, which on a hue channel means degrees; None is the keyword "none", not a
// missing unit.
enum class Unit { Number, Percent, Degree, Grad, Radian, Turn, None };

// One channel's number in the text.
struct Slot {
    // Counted from the start of the core, not of the whole text, as rewritten() replaces within
    // the core.
    qsizetype from = 0;
    // Covers the unit too once readSlots is done, so a replacement swaps number and unit together.
    qsizetype length = 0;
    Unit unit = Unit::Number;
    QString unitText; // as written: "%", "deg", "DEG"
    // Digits after the point only; an exponent doesn't change the count, so "1.5e2" has 1.
    int decimals = 0;
    // False for ".5" and "-.5", whose replacements then drop their zero as well.
    bool leadingZero = true;
    bool plus = false;
};

// How a function's or form's three numbers relate to the colour.
struct Model {
    ColorSpace space;
    // An sRGB value of 0.5 is 127.5 in rgb() with its scale of 255. A hue skips this scale.
    std::array<double, 3> numberScale; // the text's number for a value of 1
    // In the units of the colour space: an Oklab a of 0.1 against 0.4 is written as 25%.
    std::array<double, 3> percentOf;   // the value that 100% is
    int hue = -1;                      // the channel that is a hue, if any
    // When false, withNumbers makes one attempt with the text's own decimals and gives up if that
    // doesn't read back.
    bool growable = true;              // false: whole numbers only
};

constexpr Model kRgbModel{ColorSpace::Srgb, {255, 255, 255}, {1, 1, 1}};
constexpr Model kHslModel{ColorSpace::Hsl, {1, 1, 1}, {1, 100, 100}, 0};
constexpr Model kHwbModel{ColorSpace::Hwb, {1, 1, 1}, {1, 100, 100}, 0};
constexpr Model kLabModel{ColorSpace::Lab, {1, 1, 1}, {100, 125, 125}};
constexpr Model kLchModel{ColorSpace::Lch, {1, 1, 1}, {100, 150, 1}, 2};
constexpr Model kOklabModel{ColorSpace::Oklab, {1, 1, 1}, {1, 0.4, 0.4}};
constexpr Model kOklchModel{ColorSpace::Oklch, {1, 1, 1}, {1, 0.4, 1}, 2};
// Integer arguments of code, such as 255, 128, 0. An 8-bit channel is already whole here, so more
// decimals would never be needed.
constexpr Model kWholeRgbModel{ColorSpace::Srgb, {255, 255, 255}, {1, 1, 1}, -1, false};
constexpr Model kFractionModel{ColorSpace::Srgb, {1, 1, 1}, {1, 1, 1}};

struct Function {
    const char* name;
    const Model* model;
    // An index into kCopyAsTemplates, so these numbers have to follow that table's order.
    int copyAs; // the Copy as form for a text beyond repair
};

constexpr Function kFunctions[] = {
    {"rgb", &kRgbModel, 1},  {"rgba", &kRgbModel, 1},    {"hsl", &kHslModel, 2},
    {"hsla", &kHslModel, 2}, {"hwb", &kHwbModel, 3},     {"lab", &kLabModel, 4},
    {"lch", &kLchModel, 5},  {"oklab", &kOklabModel, 6}, {"oklch", &kOklchModel, 7},
};

bool isDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

bool isNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || isDigit(c) || u == '-' || u == '_';
}

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return isDigit(c) || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

// Takes an optional sign, an optional point and then demands a digit: "-.5" starts a number, while
// "-a" and a lone "." don't.
bool startsNumber(QStringView text, qsizetype at)
{
    qsizetype i = at;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    if (i < text.size() && text[i] == u'.')
        ++i;
    return i < text.size() && isDigit(text[i]);
}

// A number at `at` (sign, digits, fraction, exponent) as a slot without its unit.
Slot readNumber(QStringView text, qsizetype at)
{
    // Needs startsNumber to have accepted this position: the sign and the character after it are
    // read without a bounds check.
    Slot slot;
    slot.from = at;
    qsizetype i = at;
    if (text[i] == u'+' || text[i] == u'-') {
        slot.plus = text[i] == u'+';
        ++i;
    }
    slot.leadingZero = text[i] != u'.';
    while (i < text.size() && isDigit(text[i]))
        ++i;
    // The point belongs to the number only when a digit follows, so "5." ends after the 5.
    if (i + 1 < text.size() && text[i] == u'.' && isDigit(text[i + 1])) {
        ++i;
        for (; i < text.size() && isDigit(text[i]); ++i)
            ++slot.decimals;
    }
    // An "e" counts as an exponent only with a digit after it or after its sign; otherwise it is
    // left for the unit. The exponent lies within the slot, so a replacement in plain decimals
    // removes it.
    if (i + 1 < text.size() && (text[i] == u'e' || text[i] == u'E')
        && (isDigit(text[i + 1])
            || (i + 2 < text.size() && (text[i + 1] == u'+' || text[i + 1] == u'-') && isDigit(text[i + 2])))) {
        i += 2;
        while (i < text.size() && isDigit(text[i]))
            ++i;
    }
    slot.length = i - at;
    return slot;
}

// Returns nullopt for an unknown unit, which makes readSlots stop short of three channels and
// withNumbers refuse the text.
std::optional<Unit> angleUnit(QStringView name)
{
    constexpr std::pair<const char*, Unit> kUnits[] = {
        {"deg", Unit::Degree}, {"grad", Unit::Grad}, {"rad", Unit::Radian}, {"turn", Unit::Turn}};
    for (const auto& [unitName, unit] : kUnits) {
        if (name.compare(QLatin1String(unitName), Qt::CaseInsensitive) == 0)
            return unit;
    }
    return std::nullopt;
}

// The first three channels from `at`: numbers with their units, or "none",
// split by blanks or commas; a "/" ends them, as the alpha follows it.
std::vector<Slot> readSlots(QStringView text, qsizetype at)
{
    std::vector<Slot> channels;
    qsizetype i = at;
    while (channels.size() < 3 && i < text.size()) {
        if (text[i].isSpace() || text[i] == u',') {
            ++i;
            continue;
        }
        // A digit right after a name character is part of a word, not a new channel.
        if (startsNumber(text, i) && (i == 0 || !isNameChar(text[i - 1]))) {
            Slot slot = readNumber(text, i);
            qsizetype end = slot.from + slot.length;
            if (end < text.size() && text[end] == u'%') {
                slot.unit = Unit::Percent;
                ++end;
            } else {
                // Takes the longest run of name characters as the unit, so "10degrees" is refused
                // instead of being read as 10deg with letters left over.
                qsizetype unitEnd = end;
                while (unitEnd < text.size() && isNameChar(text[unitEnd]))
                    ++unitEnd;
                if (unitEnd > end) {
                    const std::optional<Unit> unit = angleUnit(text.sliced(end, unitEnd - end));
                    if (!unit)
                        break;
                    slot.unit = *unit;
                    end = unitEnd;
                }
            }
            // Has to come before the length is extended on the next line: until then from + length
            // is where the unit begins.
            slot.unitText = text.sliced(slot.from + slot.length, end - slot.from - slot.length).toString();
            slot.length = end - slot.from;
            channels.push_back(slot);
            i = end;
            continue;
        }
        // The slot keeps its defaults, no unit text and no decimals, so a channel that needs a
        // value turns "none" into a plain whole number at first.
        if (text.sliced(i).startsWith(QLatin1String("none"), Qt::CaseInsensitive)) {
            Slot slot;
            slot.from = i;
            slot.length = 4;
            slot.unit = Unit::None;
            channels.push_back(slot);
            i += 4;
            continue;
        }
        // Reached at a "/", a closing bracket or anything else that isn't a channel. The caller
        // has to check how many were found.
        break;
    }
    return channels;
}

// 90 degrees become 100 grad, about 1.571 rad or 0.25 turn.
double fromDegrees(double degrees, Unit unit)
{
    switch (unit) {
    case Unit::Grad:
        return degrees * 400 / 360;
    case Unit::Radian:
        return degrees * kPi / 180;
    case Unit::Turn:
        return degrees / 360;
    default:
        return degrees;
    }
}

// A grey has no hue: the text's own stays.
bool hueIsPowerless(const Model& model, const ColorTriple& values)
{
    // The limits lie slightly off the exact ends, so a grey whose conversion leaves a tiny
    // saturation or chroma still counts as grey. In HWB, white and black that add up to 100 leave
    // no room for the hue.
    switch (model.space) {
    case ColorSpace::Hsl:
        return values[1] < 1e-6 || values[2] < 1e-6 || values[2] > 100 - 1e-6;
    case ColorSpace::Hwb:
        return values[1] + values[2] > 100 - 1e-6;
    case ColorSpace::Lch:
        return values[1] < 2e-3;
    case ColorSpace::Oklch:
        return values[1] < 2e-5;
    default:
        return false;
    }
}

// Halves away from zero, as the templates round.
QString formatted(double value, const Slot& slot, int decimals)
{
    // Rounds before printing, so the printing has no half left to decide: 0.125 at two decimals
    // becomes 12.5, then 13, then "0.13".
    const double scale = std::pow(10.0, decimals);
    QString number = QString::number(std::round(value * scale) / scale, 'f', decimals);
    // A rounded zero shows no minus sign.
    if (number.startsWith(u'-')
        && !std::any_of(number.begin(), number.end(), [](QChar c) { return c.unicode() >= '1' && c.unicode() <= '9'; }))
        number.remove(0, 1);
    // With no decimals there is no "0." to shorten, so a plain "0" stays and the number never
    // becomes empty.
    if (!slot.leadingZero) {
        if (number.startsWith(QLatin1String("0.")))
            number.remove(0, 1);
        else if (number.startsWith(QLatin1String("-0.")))
            number.remove(1, 1);
    }
    // Comes after the minus of a rounded zero is gone, so such a value gets its "+" back.
    if (slot.plus && !number.startsWith(u'-'))
        number.prepend(u'+');
    return number + slot.unitText;
}

// The text's numbers rewritten for the colour, each with its decimals.
// The number each channel's slot writes, in the slot's own unit.
std::array<double, 3> slotNumbers(const std::vector<Slot>& channels, const Model& model, const ColorTriple& values)
{
    // Expects at least three channels, which withNumbers checks first.
    std::array<double, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const int channel = static_cast<int>(i);
        switch (channels[i].unit) {
        case Unit::Percent:
            numbers[i] = values[i] / model.percentOf[i] * 100;
            break;
        case Unit::Number:
        case Unit::None:
            // A bare hue is in degrees already, as the colour space holds it; other channels go to
            // the scale the function writes.
            numbers[i] = channel == model.hue ? values[i] : values[i] * model.numberScale[i];
            break;
        default:
            numbers[i] = fromDegrees(values[i], channels[i].unit);
            break;
        }
    }
    return numbers;
}

// How far a number is from what its decimals show, in units of its last
// decimal: 0 when they show it exactly, up to 0.5.
double roundingLeft(double number, int decimals)
{
    // 127.5 with no decimals gives 0.5; 12.34 with one decimal gives 123.4 and so 0.4.
    const double scaled = number * std::pow(10.0, decimals);
    return std::abs(scaled - std::round(scaled));
}

QString rewritten(QStringView core, const std::vector<Slot>& channels, const Model& model, const ColorTriple& values,
                  const std::array<int, 3>& decimals)
{
    QString out = core.toString();
    const bool powerless = model.hue >= 0 && hueIsPowerless(model, values);
    const std::array<double, 3> numbers = slotNumbers(channels, model, values);
    // Goes from the last slot to the first: a replacement may change the length of the text, which
    // would shift the offsets of the slots behind it but not of those before it.
    for (std::size_t i = channels.size(); i-- > 0;) {
        // Leaves the hue's characters untouched, including a "none" or an unusual unit.
        if (static_cast<int>(i) == model.hue && powerless)
            continue;
        out.replace(channels[i].from, channels[i].length, formatted(numbers[i], channels[i], decimals[i]));
    }
    return out;
}

// The short form keeps the first of each channel's two digits, which loses nothing only when
// hasShortForm holds for the colour.
QString hexOf(Color color, bool upper, bool shortForm)
{
    const auto digits = [&](int channel) {
        const QString two = QStringLiteral("%1").arg(channel, 2, 16, QLatin1Char('0'));
        return shortForm ? two.left(1) : two;
    };
    const QString hex = digits(color.red()) + digits(color.green()) + digits(color.blue());
    return upper ? hex.toUpper() : hex;
}

// Two equal hex digits make a multiple of 17: 0x33 is 51, or 3 * 17.
bool hasShortForm(Color color) { return color.red() % 17 == 0 && color.green() % 17 == 0 && color.blue() % 17 == 0; }

// Upper case only when the text's letters are all upper case.
bool upperCaseDigits(QStringView digits)
{
    // Digits without letters, such as "808080", give false, so the new code is in lower case.
    bool upper = false;
    for (const QChar c : digits) {
        if (c.isLower())
            return false;
        upper = upper || c.isUpper();
    }
    return upper;
}

// CSS's #rgb, #rgba, #rrggbb, #rrggbbaa after the "#"; the alpha as written,
// doubled when a short form has to grow.
std::optional<QString> rewrittenHex(QStringView digits, Color color, bool alphaFirst = false)
{
    // Refuses characters other than hex digits, and the switch below refuses other lengths;
    // write() then falls back to a Copy as form.
    if (!std::all_of(digits.begin(), digits.end(), isHexDigit))
        return std::nullopt;
    const bool upper = upperCaseDigits(digits);
    switch (digits.size()) {
    case 3:
        return hexOf(color, upper, hasShortForm(color));
    case 4:
        if (hasShortForm(color))
            return hexOf(color, upper, true) + digits.last(1);
        // One alpha digit stands for two equal ones, so "8" becomes "88" and the opacity is
        // unchanged while the colour grows to six digits.
        return hexOf(color, upper, false) + digits.last(1) + digits.last(1);
    case 6:
        return hexOf(color, upper, false);
    case 8:
        // Here the first two digits are the alpha, so they stay in front and the colour replaces
        // the six behind them.
        if (alphaFirst)
            return digits.first(2) + hexOf(color, upper, false);
        return hexOf(color, upper, false) + digits.last(2);
    default:
        return std::nullopt;
    }
}

// A name stays while it names the colour; else the colour's own name in the
// text's case, or its hex code.
QString rewrittenName(QStringView name, Color color)
{
    // Keeps the spelling as written, also where the table has another name for the same colour.
    if (namedColor(name) == color)
        return name.toString();
    const NamedColorTable table = namedColors();
    // The first entry with this value wins, so the table's order decides between names that share
    // a colour.
    for (std::size_t i = 0; i < table.size; ++i) {
        if (table.entries[i].value == color) {
            const QString own = QLatin1String(table.entries[i].name);
            return upperCaseDigits(name) ? own.toUpper() : own;
        }
    }
    return QLatin1Char('#') + hexOf(color, false, false);
}

// Passes a failed rewrite on, so that a prefix never ends up alone in the result.
std::optional<QString> prefixed(QStringView prefix, const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    return prefix.toString() + *text;
}

bool isName(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// The 8-bit channels are brought to 0 to 1, the range the sRGB models scale from.
ColorTriple valuesIn(ColorSpace space, Color color)
{
    return convertColor(ColorSpace::Srgb, space, {color.red() / 255.0, color.green() / 255.0, color.blue() / 255.0});
}

// Meant for a single write(): it holds a view of the text and a reference to the templates, so
// both have to outlive it, and its mutable notes start out empty for one text.
class Writer final {
public:
    Writer(QStringView text, Color color, const std::array<QString, 5>& templates, int selected)
        : m_text(text.trimmed()), m_color(color.rgb()), m_templates(templates), m_selected(selected)
    {
    }

    QString write() const
    {
        // Runs first because a template that matches exactly takes precedence over the CSS and
        // code forms, and because it fills m_readingTemplate for the last fallbacks.
        if (const std::optional<QString> viaTemplate = throughTemplate())
            return *viaTemplate;
        if (parseColorText(m_text)) {
            const QStringView core = colorTextCore(m_text);
            // Works because the core is a view into m_text itself; a core held in another buffer
            // would make this difference meaningless.
            const qsizetype from = core.data() - m_text.data();
            const QString before = m_text.first(from).toString();
            const QString after = m_text.sliced(from + core.size()).toString();
            if (const std::optional<QString> text = rewrittenCore(core, before, after))
                return *text;
            // rewrittenCore has set m_copyAs by now if it met a known function, so an hsl() that
            // can't be rewritten still comes out as hsl(). Otherwise the index is 0. The
            // surroundings are kept either way.
            return before + expandCopyString(QLatin1String(kCopyAsTemplates[m_copyAs]), m_color) + after;
        }
        const QByteArray bytes = m_text.toUtf8();
        if (readTemplateUtf8(QByteArray(kCmykTemplate), bytes).outcome == TemplateReading::Outcome::Color)
            return expandCopyString(QLatin1String(kCmykTemplate), m_color);
        // A template read the text but would have written it differently, for instance in another
        // case; its own form is still nearer than the default.
        if (m_readingTemplate)
            return expandCopyString(*m_readingTemplate, m_color);
        return expandCopyString(QLatin1String(kCopyAsTemplates[0]), m_color);
    }

private:
    // The template that reads the text, in the order the colour input tries
    // them, when it writes it too.
    std::optional<QString> throughTemplate() const
    {
        const QByteArray bytes = m_text.toUtf8();
        const int first = selectedTemplateIndex(m_selected);
        // The pass at -1 takes the selected template, and the later passes go through the list and
        // skip it. With a selected index of 2 the order is 2, 0, 1, 3, 4.
        for (int i = -1; i < static_cast<int>(m_templates.size()); ++i) {
            const int index = i < 0 ? first : i;
            const QString& tmpl = m_templates[static_cast<std::size_t>(index)];
            if (i == first || tmpl.isEmpty())
                continue;
            const QString trimmed = tmpl.trimmed();
            const TemplateReading reading = readTemplateUtf8(trimmed.toUtf8(), bytes);
            // A template writes the text only when its case matches: "%r"
            // reads "FF" too, and CSS's "#FF8000" stays in capitals.
            if (reading.outcome == TemplateReading::Outcome::Color) {
                if (!m_readingTemplate)
                    m_readingTemplate = trimmed;
                // Writes back the very colour that was read: only if this gives the same text,
                // character by character, does the template describe the notation fully.
                if (expandCopyString(trimmed, reading.color) == m_text)
                    return expandCopyString(trimmed, m_color);
            }
            // Ends the search, so later templates aren't tried; a reading template found earlier
            // stays noted.
            if (reading.outcome == TemplateReading::Outcome::Ambiguous)
                return std::nullopt;
        }
        return std::nullopt;
    }

    // How far the text's colour is from the colour: 0 when it reads back as it.
    int distance(const QString& text) const
    {
        const ColorInput input = readColorInput(text, m_templates, m_selected);
        // 768 is more than the largest difference between two colours, 3 * 255 = 765, so an
        // unreadable candidate ranks behind every readable one.
        if (input.outcome != ColorInput::Outcome::Color)
            return 3 * 256;
        return std::abs(input.color.red() - m_color.red()) + std::abs(input.color.green() - m_color.green())
               + std::abs(input.color.blue() - m_color.blue());
    }

    // The numbers rewritten for the colour: a decimal more, one at a time, to
    // the number that brings the text nearest (of those alike, the one its
    // decimals show least exactly), until it reads back as the colour.
    std::optional<QString> withNumbers(QStringView core, const std::vector<Slot>& channels, const Model& model,
                                       const QString& before, const QString& after) const
    {
        // Fewer slots mean that readSlots stopped at something it doesn't know.
        if (channels.size() != 3)
            return std::nullopt;
        const ColorTriple values = valuesIn(model.space, m_color);
        const std::array<double, 3> numbers = slotNumbers(channels, model, values);
        std::array<int, 3> decimals{channels[0].decimals, channels[1].decimals, channels[2].decimals};
        QString text = before + rewritten(core, channels, model, values, decimals) + after;
        int far = distance(text);
        // Each pass adds one decimal to one number and none goes past kMostDecimals, so the loop
        // ends. For a red of 129 in percent, 50.588 first shows as 51%, which is 130.05 of 255;
        // with one decimal, 50.6% is 129.03.
        while (far > 0 && model.growable) {
            std::optional<std::size_t> best;
            QString bestText;
            int bestFar = far + 1;
            for (std::size_t i = 0; i < decimals.size(); ++i) {
                if (decimals[i] >= kMostDecimals)
                    continue;
                std::array<int, 3> more = decimals;
                ++more[i];
                const QString candidate = before + rewritten(core, channels, model, values, more) + after;
                const int candidateFar = distance(candidate);
                // A tie goes to the number its decimals show least exactly.
                if (!best || candidateFar < bestFar
                    || (candidateFar == bestFar
                        && roundingLeft(numbers[i], decimals[i]) > roundingLeft(numbers[*best], decimals[*best]))) {
                    // The first candidate is taken even if it is no nearer than the current text,
                    // since one more decimal may help only once another number has gained its own.
                    best = i;
                    bestText = candidate;
                    bestFar = candidateFar;
                }
            }
            // All three numbers are at the limit, so no candidate is left.
            if (!best)
                break;
            ++decimals[*best];
            text = bestText;
            far = bestFar;
        }
        // Hands over to the fallback in write() instead of returning a text that names a slightly
        // different colour.
        if (far > 0)
            return std::nullopt;
        return text;
    }

    std::optional<QString> rewrittenCore(QStringView core, const QString& before, const QString& after) const
    {
        const auto whole = [&](const std::optional<QString>& middle) -> std::optional<QString> {
            if (!middle)
                return std::nullopt;
            return before + *middle + after;
        };
        if (core.startsWith(u'#'))
            return whole(prefixed(core.first(1), rewrittenHex(core.sliced(1), m_color)));
        if (core.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            return whole(prefixed(core.first(2), rewrittenHex(core.sliced(2), m_color)));
        // Has to come before the test for names, as six hex digits can all be letters, as in
        // "facade".
        if (core.size() == 6 && std::all_of(core.begin(), core.end(), isHexDigit))
            return whole(rewrittenHex(core, m_color));
        if (isName(core))
            return whole(rewrittenName(core, m_color));
        // A text that opens with a bracket gets an empty name here, matches no function and
        // reaches the plain numbers at the end.
        const qsizetype open = core.indexOf(u'(');
        const QStringView name = open > 0 ? core.first(open) : QStringView();
        if (name == QLatin1String("QColor"))
            return rewrittenQColor(core, open + 1, before, after);
        for (const Function& function : kFunctions) {
            if (name.compare(QLatin1String(function.name), Qt::CaseInsensitive) == 0) {
                // Noted before the attempt, so that write() knows the function's form if
                // withNumbers gives up.
                m_copyAs = function.copyAs;
                return withNumbers(core, readSlots(core, open + 1), *function.model, before, after);
            }
        }
        if (name.compare(QLatin1String("color"), Qt::CaseInsensitive) == 0)
            return rewrittenColorFunction(core, open + 1, before, after);
        // Numbers of code, bare or in brackets: fractions when one has a point.
        const qsizetype start = core.startsWith(u'(') || core.startsWith(u'[') ? 1 : 0;
        const std::vector<Slot> channels = readSlots(core, start);
        // One point is enough: "1, 0.5, 0" is read on a scale of 0 to 1, while "255, 128, 0" is
        // read as whole 8-bit numbers.
        const bool fractions = std::any_of(channels.begin(), channels.end(), [&](const Slot& slot) {
            return core.sliced(slot.from, slot.length).contains(u'.');
        });
        return withNumbers(core, channels, fractions ? kFractionModel : kWholeRgbModel, before, after);
    }

    std::optional<QString> rewrittenQColor(QStringView core, qsizetype inside, const QString& before,
                                           const QString& after) const
    {
        const qsizetype quote = core.indexOf(u'"', inside);
        // Without a quoted string the arguments are integer channels; a fourth one, the alpha,
        // lies beyond the three slots and stays as written.
        if (quote < 0)
            return withNumbers(core, readSlots(core, inside), kWholeRgbModel, before, after);
        const qsizetype end = core.indexOf(u'"', quote + 1);
        if (end < 0)
            return std::nullopt;
        const QStringView name = core.sliced(quote + 1, end - quote - 1);
        std::optional<QString> rewrittenText;
        // A QColor string of eight digits has its alpha in front, as #AARRGGBB, unlike CSS, hence
        // the last argument.
        if (name.startsWith(u'#'))
            rewrittenText = prefixed(name.first(1), rewrittenHex(name.sliced(1), m_color, true));
        else
            rewrittenText = rewrittenName(name, m_color);
        if (!rewrittenText)
            return std::nullopt;
        // The first part ends with the opening quote and the last part begins with the closing
        // one, so both survive.
        return before + core.first(quote + 1) + *rewrittenText + core.sliced(end) + after;
    }

    std::optional<QString> rewrittenColorFunction(QStringView core, qsizetype inside, const QString& before,
                                                  const QString& after) const
    {
        qsizetype at = inside;
        while (at < core.size() && core[at].isSpace())
            ++at;
        qsizetype end = at;
        while (end < core.size() && isNameChar(core[end]))
            ++end;
        const QStringView spaceName = core.sliced(at, end - at);
        const std::optional<ColorSpace> space = predefinedColorSpace(spaceName);
        // m_copyAs is still 0 here, so an unknown space leads to the first Copy as form.
        if (!space)
            return std::nullopt;
        // No channel is marked as a hue, and both a number of 1 and 100% stand for a value of 1.
        const Model model{*space, {1, 1, 1}, {1, 1, 1}};
        // Starts behind the space's name, so digits within the name, as in "display-p3", aren't
        // taken for a channel.
        return withNumbers(core, readSlots(core, end), model, before, after);
    }

    QStringView m_text;
    Color m_color;
    const std::array<QString, 5>& m_templates;
    int m_selected;
    // Written by rewrittenCore and read by write() after it fails; mutable because both are const.
    mutable int m_copyAs = 0;
    // The first template that reads the text, in another case than it writes.
    mutable std::optional<QString> m_readingTemplate;
};

} // namespace

QString writeInNotationOf(QStringView text, Color color, const std::array<QString, 5>& templates, int selected)
{
    return Writer(text, color, templates, selected).write();
}

} // namespace huemix
