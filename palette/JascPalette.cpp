/*
 * Reads and writes a palette of RGB triples, one a line. Reading checks the header, splits all the
 * bytes into lines, checks version and count, then parses the announced lines; a single bad one
 * rejects the whole palette.
 */
#include "palette/JascPalette.h"

#include <QList>

namespace huemix {
namespace {

constexpr char kHeader[] = "JASC-PAL";

QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

std::optional<Color> colorOfLine(const QByteArray& line)
{
    // simplified() makes each run of blanks one space, so "255  0 0" still splits into three
    // fields. An empty line gives one empty field and fails.
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() != 3)
        return std::nullopt;
    int channels[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        channels[i] = fields[i].toInt(&ok);
        if (!ok || channels[i] < 0 || channels[i] > 255)
            return std::nullopt;
    }
    return Color(channels[0], channels[1], channels[2]);
}

} // namespace

bool isJascPalette(const QByteArray& bytes)
{
    // startsWith() guarantees eight bytes, and the size test comes before bytes[8] so that it is
    // not read past the end. "JASC-PAL2" is refused.
    return bytes.startsWith(kHeader) && (bytes.size() == 8 || bytes[8] == '\r' || bytes[8] == '\n');
}

std::optional<PaletteRead> readJascPalette(const QByteArray& bytes, int limit)
{
    if (!isJascPalette(bytes))
        return std::nullopt;
    const QList<QByteArray> lines = linesOf(bytes);
    bool ok = false;
    // The size is tested before lines[2] is touched; without a third line ok stays false.
    const int count = lines.size() > 2 ? lines[2].trimmed().toInt(&ok) : 0;
    if (lines.size() < 3 || lines[1].trimmed() != "0100" || !ok || count < 0)
        return std::nullopt;
    PaletteCollector collector(limit);
    // Lines beyond the count are never parsed, so they may hold anything: a count of 2 reads
    // lines[3] and lines[4] only.
    for (qsizetype i = 3; i < lines.size() && i - 3 < count; ++i) {
        // The line end of the last line leaves an empty one.
        if (i + 1 == lines.size() && lines[i].isEmpty())
            break;
        const std::optional<Color> color = colorOfLine(lines[i]);
        if (!color)
            return std::nullopt;
        collector.add(*color, {});
    }
    if (collector.isEmpty())
        return std::nullopt;
    return collector.result();
}

QByteArray formatJascPalette(const PaletteCells& cells)
{
    QByteArray text = QByteArray(kHeader) + "\r\n0100\r\n" + QByteArray::number(qsizetype(cells.size())) + "\r\n";
    for (const Color cell : cells)
        text += QByteArray::number(cell.red()) + ' ' + QByteArray::number(cell.green()) + ' '
                + QByteArray::number(cell.blue()) + "\r\n";
    return text;
}

} // namespace huemix
