/*
 * Turns lines of text into palette colours and back; parseColorText decides for each line whether
 * it is a colour, so headings or notes between the codes do no harm.
 */
#include "palette/CodeList.h"

#include "mixer/ColorText.h"
#include "palette/ChannelCodes.h"

#include <QList>
#include <QString>

namespace huemix {

std::optional<PaletteRead> readCodeList(const QByteArray& bytes, int limit)
{
    PaletteCollector collector(limit);
    const QString text = QString::fromUtf8(bytes);
    // Splitting at LF leaves the CR of a CR LF line end in place; trimmed() takes it off before
    // the parse.
    for (const QStringView line : QStringView(text).split(u'\n')) {
        if (const std::optional<Color> color = parseColorText(line.trimmed()))
            collector.add(*color, {});
    }
    if (collector.isEmpty())
        return std::nullopt;
    return collector.result();
}

QByteArray formatCodeList(const PaletteCells& cells)
{
    QByteArray text;
    for (const Color cell : cells)
        text += hexCode(cell) + '\n';
    return text;
}

} // namespace huemix
