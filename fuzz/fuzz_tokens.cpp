// Any bytes are a colour (three bytes), a template and, after a NUL, a text.
// The template's expansion read back gives a colour whose expansion is the
// same text (or, for the tokens of rgb alone, never nothing); a colour read
// from the text expands to the text again; the colour reader neither crashes
// nor minds the blanks around a text.
#include "copystr/CopyString.h"
#include "copystr/CopyStringReader.h"
#include "copystr/CopyTemplate.h"
#include "copystr/TemplateChannels.h"
#include "mixer/ColorText.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

using Outcome = huemix::TemplateReading::Outcome;

// A letter token or an rgb.* token for each of the three channels, and no other.
bool onlyRgbTokens(const QByteArray& tmpl)
{
    bool seen[3] = {};
    for (const huemix::TemplatePiece& piece : huemix::splitCopyTemplate(tmpl.trimmed())) {
        if (piece.kind != huemix::TemplatePiece::Kind::Token)
            continue;
        if (huemix::templateChannel(piece.channel).model != huemix::ChannelModel::Rgb)
            return false;
        seen[piece.channel] = true;
    }
    return seen[0] && seen[1] && seen[2];
}

// The bytes stand for UTF-8 text, made valid on the way in.
QByteArray expandedFor(const QByteArray& tmpl, huemix::Color color)
{
    return huemix::expandCopyString(QString::fromUtf8(tmpl), color).toUtf8();
}

huemix::TemplateReading readingOf(const QByteArray& tmpl, const QByteArray& text)
{
    return huemix::readTemplate(QString::fromUtf8(tmpl), QString::fromUtf8(text));
}

// Hex digits read in either case, and padding at the start goes with the
// blanks around a text.
QByteArray comparable(const QByteArray& text) { return text.trimmed().toLower(); }

void checkExpandThenRead(const QByteArray& tmpl, int red, int green, int blue)
{
    const QByteArray text = expandedFor(tmpl, huemix::Color(red, green, blue));
    const huemix::TemplateReading reading = readingOf(tmpl, text);
    if (reading.outcome == Outcome::Color)
        check(comparable(expandedFor(tmpl, reading.color)) == comparable(text));
    else if (onlyRgbTokens(tmpl))
        check(reading.outcome == Outcome::Ambiguous);
}

void checkReadThenExpand(const QByteArray& tmpl, const QByteArray& text)
{
    const huemix::TemplateReading reading = readingOf(tmpl, text);
    check(readingOf(tmpl, " \n" + text + "\t ").outcome == reading.outcome);
    if (reading.outcome == Outcome::Color)
        check(comparable(expandedFor(tmpl.trimmed(), reading.color)) == comparable(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const int red = data[0], green = data[1], blue = data[2];
    const QByteArray rest =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 3), static_cast<qsizetype>(size - 3)).toUtf8();
    const qsizetype split = rest.indexOf('\0');
    const QByteArray tmpl = split < 0 ? rest : rest.first(split);
    const QByteArray text = split < 0 ? QByteArray() : rest.sliced(split + 1);

    checkExpandThenRead(tmpl, red, green, blue);
    checkReadThenExpand(tmpl, text);

    const QString colorText = QString::fromUtf8(text);
    const std::optional<huemix::Color> color = huemix::parseColorText(colorText);
    check(huemix::parseColorText(QStringLiteral(" \t") + colorText + QStringLiteral("\r\n")) == color);
    return 0;
}
