#include "palette/GimpPalette.h"

#include "palette/CellGeometry.h"
#include "palette/CellName.h"

#include <algorithm>
#include <cstring>

namespace huemix {
namespace {

constexpr char kHeader[] = "GIMP Palette";
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr char kComment[] = "# Huemix palette: forty cells in two rows of twenty";

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// One line of the scanned bytes, without its line end.
struct Line {
    const char* begin;
    const char* end;
};

// Splits the first kGimpPaletteScanBytes into lines, one pass. A line counts
// when its line end lies within the scan, or when the bytes end there (the
// file's last line); a line running past the scan was cut and ends the read,
// so reading more of a file than kGimpPaletteReadLimit changes nothing.
class LineReader final {
public:
    explicit LineReader(const QByteArray& bytes);
    bool next(Line& line);

private:
    const char* m_pos;
    const char* m_scanEnd;
    bool m_cut;
};

LineReader::LineReader(const QByteArray& bytes)
    : m_pos(bytes.constData()),
      m_scanEnd(m_pos + std::min<qsizetype>(bytes.size(), kGimpPaletteScanBytes)),
      m_cut(bytes.size() > kGimpPaletteScanBytes)
{
}

bool LineReader::next(Line& line)
{
    if (m_pos >= m_scanEnd)
        return false;
    const char* end = std::find_if(m_pos, m_scanEnd, [](char c) { return isLineEnd(c); });
    if (end == m_scanEnd && m_cut)
        return false;
    line = {m_pos, end};
    // CR LF gives an empty line after the CR, skipped like any other.
    m_pos = end < m_scanEnd ? end + 1 : end;
    return true;
}

bool isHeaderLine(const Line& line)
{
    const char* p = line.begin;
    const std::size_t bomLength = sizeof kByteOrderMark - 1;
    if (std::size_t(line.end - p) >= bomLength && std::memcmp(p, kByteOrderMark, bomLength) == 0)
        p += bomLength;
    const std::size_t headerLength = sizeof kHeader - 1;
    if (std::size_t(line.end - p) < headerLength || std::memcmp(p, kHeader, headerLength) != 0)
        return false;
    return std::all_of(p + headerLength, line.end, isBlank);
}

// Three numbers 0-255 split by blanks, then the end or blanks and a name;
// name gets where the name starts.
std::optional<Color> colorOf(const Line& line, const char** name)
{
    const char* p = line.begin;
    int channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        // Digits are read greedily, so numbers without blanks between them
        // end up as one number or a name.
        while (p < line.end && isBlank(*p))
            ++p;
        const char* const digitsFrom = p;
        int value = 0;
        // Capped, so that a megabyte of digits neither overflows nor passes.
        for (; p < line.end && isDigit(*p); ++p)
            value = std::min(value * 10 + (*p - '0'), 256);
        if (p == digitsFrom || value > 255)
            return std::nullopt;
        channels[i] = value;
    }
    if (p < line.end && !isBlank(*p))
        return std::nullopt;
    while (p < line.end && isBlank(*p))
        ++p;
    *name = p;
    return Color(channels[0], channels[1], channels[2]);
}

// The name goes on one line: a line break in it would end the Name: line.
QString singleLine(QString name)
{
    for (QChar& c : name) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return name;
}

// What earlier versions wrote for an unnamed cell, its number from 1.
QByteArray placeholderName(std::size_t index)
{
    return QByteArray("Cell ") + QByteArray::number(int(index) + 101).mid(1);
}

// A line's name; the placeholder at its own place is none, so that palettes
// saved before cells had names load without forty "Cell NN" names.
QString entryName(const char* from, const char* to, std::size_t index)
{
    const QByteArray bytes(from, to - from);
    if (bytes == placeholderName(index))
        return QString();
    return cellNameWithinLimit(QString::fromUtf8(bytes));
}

} // namespace

bool isGimpPalette(const QByteArray& bytes)
{
    LineReader reader(bytes);
    Line line;
    return reader.next(line) && isHeaderLine(line);
}

std::optional<std::vector<Color>> readGimpPalette(const QByteArray& bytes)
{
    const std::optional<PaletteRead> read = readNamedGimpPalette(bytes);
    if (!read)
        return std::nullopt;
    std::vector<Color> colors;
    colors.reserve(read->colors.size());
    for (const NamedColor& entry : read->colors)
        colors.push_back(entry.color);
    return colors;
}

std::optional<PaletteRead> readNamedGimpPalette(const QByteArray& bytes, int limit)
{
    LineReader reader(bytes);
    Line line;
    if (!reader.next(line) || !isHeaderLine(line))
        return std::nullopt;
    PaletteCollector collector(limit);
    std::size_t index = 0;
    while (reader.next(line)) {
        const char* name = nullptr;
        if (const std::optional<Color> color = colorOf(line, &name)) {
            // Past the limit only counted: no name to decode.
            collector.add(*color, collector.isFull() ? QString() : entryName(name, line.end, index));
            ++index;
        }
    }
    if (collector.isEmpty())
        return std::nullopt;
    return collector.result();
}

QByteArray formatGimpPalette(const QString& name, const PaletteCells& cells, const PaletteNames& names)
{
    QByteArray text = QByteArray(kHeader) + "\nName: " + singleLine(name).toUtf8()
                      + "\nColumns: " + QByteArray::number(kPaletteColumns) + "\n" + kComment + "\n";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Color cell = cells[i];
        text += QString::asprintf("%3d %3d %3d", cell.red(), cell.green(), cell.blue()).toLatin1();
        if (!names[i].isEmpty())
            text += '\t' + singleLine(names[i]).toUtf8();
        text += '\n';
    }
    return text;
}

QByteArray formatGimpPalette(const QString& name, const PaletteCells& cells)
{
    PaletteNames names;
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = QString::asprintf("Cell %02d", int(i) + 1);
    return formatGimpPalette(name, cells, names);
}

} // namespace huemix
