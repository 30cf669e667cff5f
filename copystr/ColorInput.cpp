#include "copystr/ColorInput.h"

#include "copystr/CopyAsFormats.h"
#include "copystr/CopyString.h"
#include "copystr/TemplateUtf8.h"
#include "mixer/ColorText.h"

namespace huemix {
namespace {

constexpr int kQuotedCharacters = 40;

} // namespace

ColorInput readColorInput(QStringView text, const std::array<QString, 5>& templates, int selected,
                          const std::optional<Color>& current)
{
    // Blanks of any kind around the text and the templates, an ideographic
    // space included; the template reader alone knows only ASCII ones.
    const QStringView trimmed = text.trimmed();
    const QByteArray bytes = trimmed.toUtf8();
    const int first = selectedTemplateIndex(selected);
    for (int i = -1; i < static_cast<int>(templates.size()); ++i) {
        const int index = i < 0 ? first : i;
        if (i == first || templates[static_cast<std::size_t>(index)].isEmpty())
            continue;
        const QByteArray tmpl = QStringView(templates[static_cast<std::size_t>(index)]).trimmed().toUtf8();
        const TemplateReading reading = readTemplateUtf8(tmpl, bytes, current);
        if (reading.outcome == TemplateReading::Outcome::Color)
            return {ColorInput::Outcome::Color, reading.color, -1};
        if (reading.outcome == TemplateReading::Outcome::Ambiguous)
            return {ColorInput::Outcome::Ambiguous, Color(), index};
    }
    if (const std::optional<Color> color = parseColorText(trimmed))
        return {ColorInput::Outcome::Color, *color, -1};
    const TemplateReading cmyk = readTemplateUtf8(QByteArray(kCmykTemplate), bytes, current);
    if (cmyk.outcome == TemplateReading::Outcome::Color)
        return {ColorInput::Outcome::Color, cmyk.color, -1};
    return {};
}

std::optional<Color> parseColorInput(QStringView text, const std::array<QString, 5>& templates)
{
    const ColorInput input = readColorInput(text, templates, 0);
    if (input.outcome != ColorInput::Outcome::Color)
        return std::nullopt;
    return input.color;
}

QString quotedStart(QStringView text)
{
    qsizetype end = 0;
    for (int counted = 0; end < text.size() && counted < kQuotedCharacters; ++counted)
        end += text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate() ? 2 : 1;
    return text.first(end).toString();
}

} // namespace huemix
