// Any bytes are pasted text and five templates: three bytes of a colour (the
// first also the selected template), then the text and the templates split at
// NUL bytes. Reading must not crash, blanks around the text must not matter,
// the first template that reads the text decides it (the selected one first),
// else the colour forms; a colour read from a template must expand to the
// text, and a template must read back what it expands to, or, when a decimal
// token makes the text ambiguous, nothing.
#include "copystr/ColorInput.h"
#include "copystr/CopyString.h"
#include "copystr/CopyStringReader.h"
#include "mixer/ColorText.h"

#include <QList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

// The templates and texts here are UTF-8 of QStrings already.
QByteArray expandBytes(const QByteArray& tmpl, int red, int green, int blue)
{
    return huemix::expandCopyString(QString::fromUtf8(tmpl), huemix::Color(red, green, blue)).toUtf8();
}

std::optional<huemix::Color> readBack(const QByteArray& tmpl, const QByteArray& text)
{
    return huemix::readCopyString(QString::fromUtf8(tmpl), QString::fromUtf8(text));
}

// A channel the template leaves out does not change its expansion.
bool namesEveryChannel(const QByteArray& tmpl, const QByteArray& expanded, int red, int green, int blue)
{
    return expandBytes(tmpl, red ^ 1, green, blue) != expanded && expandBytes(tmpl, red, green ^ 1, blue) != expanded
           && expandBytes(tmpl, red, green, blue ^ 1) != expanded;
}

void checkReadsBack(const QByteArray& tmpl, int red, int green, int blue)
{
    const QByteArray expanded = expandBytes(tmpl, red, green, blue);
    const std::optional<huemix::Color> read = readBack(tmpl, expanded);
    if (read) {
        // The letter tokens keep 8 bits; a %{...} token may write several
        // colours alike, and any of them is read.
        check(*read == huemix::Color(red, green, blue)
              || (tmpl.contains("%{") && expandBytes(tmpl, read->red(), read->green(), read->blue()) == expanded));
        return;
    }
    // Hex tokens have a fixed width, so without a decimal one there is a single
    // reading; the %{...} tokens are fuzz_tokens's.
    check(tmpl.contains('$') || tmpl.contains("%{") || !namesEveryChannel(tmpl, expanded, red, green, blue));
}

// A colour read from text expands back to that text, but for the case of hex
// digits and padding at its start, which goes with the blanks around it.
void checkExpandsBack(const QByteArray& tmpl, const QByteArray& text, huemix::Color color)
{
    const QByteArray expanded = expandBytes(tmpl.trimmed(), color.red(), color.green(), color.blue());
    check(expanded.trimmed().toLower() == text.trimmed().toLower());
}

// The selected template, the others in order, then the colour forms: the
// first that says something decides.
void checkTemplatesComeFirst(const huemix::ColorInput& input, const QString& text,
                             const std::array<QString, 5>& templates, int selected,
                             const std::optional<huemix::Color>& colorText)
{
    const QByteArray bytes = text.trimmed().toUtf8();
    for (int i = -1; i < 5; ++i) {
        const int index = i < 0 ? selected : i;
        if (i == selected || templates[static_cast<std::size_t>(index)].isEmpty())
            continue;
        const huemix::TemplateReading reading =
            huemix::readTemplate(templates[static_cast<std::size_t>(index)].trimmed(), QString::fromUtf8(bytes));
        if (reading.outcome == huemix::TemplateReading::Outcome::Color) {
            check(input.outcome == huemix::ColorInput::Outcome::Color && input.color == reading.color);
            return;
        }
        if (reading.outcome == huemix::TemplateReading::Outcome::Ambiguous) {
            check(input.outcome == huemix::ColorInput::Outcome::Ambiguous && input.ambiguousTemplate == index);
            return;
        }
    }
    check(colorText ? input.outcome == huemix::ColorInput::Outcome::Color && input.color == *colorText
                    : input.outcome == huemix::ColorInput::Outcome::NoColor);
}

void checkQuotedStart(const QString& text)
{
    const QString quoted = huemix::quotedStart(text);
    check(text.startsWith(quoted));
    check(quoted.size() == text.size() || quoted.toUcs4().size() == 40);
    check(quoted.isEmpty() || !quoted.back().isHighSurrogate() || quoted.size() == text.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const int red = data[0], green = data[1], blue = data[2];
    const QList<QByteArray> parts =
        QByteArray(reinterpret_cast<const char*>(data + 3), static_cast<int>(size - 3)).split('\0');
    const QString text = QString::fromUtf8(parts[0]);
    std::array<QString, 5> templates;
    for (std::size_t i = 0; i < templates.size() && i + 1 < static_cast<std::size_t>(parts.size()); ++i)
        templates[i] = QString::fromUtf8(parts[static_cast<qsizetype>(i + 1)]);

    const int selected = red % 5;
    const huemix::ColorInput input = huemix::readColorInput(text, templates, selected);
    const std::optional<huemix::Color> colorText = huemix::parseColorText(text);
    check(huemix::parseColorText(" \t" + text + "\r\n") == colorText);
    checkTemplatesComeFirst(input, text, templates, selected, colorText);

    const QByteArray textBytes = text.toUtf8();
    for (const QString& tmpl : templates) {
        const QByteArray tmplBytes = tmpl.toUtf8();
        const std::optional<huemix::Color> read = readBack(tmplBytes, textBytes);
        check(readBack(tmplBytes, "\n " + textBytes + " \t") == read);

        if (read)
            checkExpandsBack(tmplBytes, textBytes, *read);
        checkReadsBack(tmplBytes, red, green, blue);
    }
    checkQuotedStart(text);
    return 0;
}
