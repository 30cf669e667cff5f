#include "copystr/ColorInput.h"

#include "copystr/CopyStringReader.h"
#include "mixer/ColorText.h"

namespace huemix {
namespace {

constexpr int kQuotedCharacters = 40;

} // namespace

std::optional<PackedColor> parseColorInput(QStringView text, const std::array<QString, 5>& templates)
{
    // Blanks of any kind around the text and the templates, an ideographic
    // space included; readCopyString alone knows only ASCII ones.
    const QStringView trimmed = text.trimmed();
    if (const std::optional<PackedColor> colour = parseColorText(trimmed))
        return colour;
    const QByteArray bytes = trimmed.toUtf8();
    for (const QString& tmpl : templates) {
        if (tmpl.isEmpty())
            continue;
        if (const std::optional<PackedColor> colour = readCopyString(QStringView(tmpl).trimmed().toUtf8(), bytes))
            return colour;
    }
    return std::nullopt;
}

QString quotedStart(QStringView text)
{
    qsizetype end = 0;
    for (int counted = 0; end < text.size() && counted < kQuotedCharacters; ++counted)
        end += text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate() ? 2 : 1;
    return text.first(end).toString();
}

} // namespace huemix
