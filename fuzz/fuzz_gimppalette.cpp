// Any bytes may be handed to the GIMP palette reader: it must not crash, must
// agree with a slow reader written from the rules with a regular expression,
// and the sniffer must agree with it; what the writer makes of the colours,
// under a name taken from the input, reads back exactly.
#include "mixer/ColorRef.h"
#include "palette/GimpPalette.h"

#include <QRegularExpression>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Latin-1 maps each byte to one character, so the expressions see the bytes.
const QRegularExpression kHeaderLine(QStringLiteral("\\A(\u00ef\u00bb\u00bf)?GIMP Palette[ \\t]*\\z"));
const QRegularExpression kColorLine(QStringLiteral("\\A[ \\t]*([0-9]+)[ \\t]+([0-9]+)[ \\t]+([0-9]+)([ \\t].*)?\\z"),
                                    QRegularExpression::DotMatchesEverythingOption);

int channel(const QString& digits)
{
    bool ok = false;
    const int value = digits.toInt(&ok);
    return ok ? value : 256;
}

// The rules, slowly: lines split at every CR and LF, the header first, then
// every line matching three numbers 0-255, forty at most.
std::optional<std::vector<huemix::Color>> slowRead(const QByteArray& bytes)
{
    QString text = QString::fromLatin1(bytes);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (!kHeaderLine.match(lines.front()).hasMatch())
        return std::nullopt;
    std::vector<huemix::Color> colors;
    for (qsizetype i = 1; i < lines.size() && colors.size() < 40; ++i) {
        const QRegularExpressionMatch match = kColorLine.match(lines[i]);
        if (!match.hasMatch())
            continue;
        const int red = channel(match.captured(1));
        const int green = channel(match.captured(2));
        const int blue = channel(match.captured(3));
        if (red <= 255 && green <= 255 && blue <= 255)
            colors.push_back(huemix::Color(red, green, blue));
    }
    if (colors.empty())
        return std::nullopt;
    return colors;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const std::optional<std::vector<huemix::Color>> read = huemix::readGimpPalette(bytes);
    if (read != slowRead(bytes))
        std::abort();
    // The reader with names takes the same colours, the first forty.
    const std::optional<huemix::PaletteRead> named = huemix::readNamedGimpPalette(bytes);
    if (named.has_value() != read.has_value())
        std::abort();
    for (std::size_t i = 0; named && i < named->colors.size(); ++i) {
        if (named->colors[i].color != (*read)[i])
            std::abort();
    }
    // A colour line added after the bytes is taken exactly when they start a palette.
    if (huemix::isGimpPalette(bytes) != huemix::readGimpPalette(bytes + "\n0 0 0\n").has_value())
        std::abort();
    // Only what a reader looks at may matter.
    if (huemix::readGimpPalette(bytes.left(huemix::kGimpPaletteReadLimit)) != read)
        std::abort();
    if (!read)
        return 0;

    huemix::PaletteCells cells;
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = huemix::Color(i < read->size() ? (*read)[i].packed() | 0xAB000000u : std::uint32_t(i) * 0x050403u);
    const QByteArray saved = huemix::formatGimpPalette(QString::fromUtf8(bytes.left(80)), cells);
    const std::optional<std::vector<huemix::Color>> reread = huemix::readGimpPalette(saved);
    if (!huemix::isGimpPalette(saved) || !reread || reread->size() != cells.size())
        std::abort();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if ((*reread)[i] != cells[i].rgb())
            std::abort();
    }
    return 0;
}
