#include "palette/PaletteFormat.h"

#include "numbers/NumberText.h"

#include <cstdint>
#include <limits>

namespace huemix {
namespace {

constexpr int kMaxReadChars = 62;
constexpr int kFileLines = 41;
constexpr Color kWhite(255, 255, 255);

// One read of a text-mode line: up to and including the next line feed, at
// most 62 characters, a carriage return right before the line feed dropped.
// Empty only at the end of the bytes.
QByteArray nextRead(const QByteArray& bytes, qsizetype& pos)
{
    QByteArray piece;
    while (pos < bytes.size() && piece.size() < kMaxReadChars) {
        char c = bytes[pos++];
        if (c == '\r' && pos < bytes.size() && bytes[pos] == '\n')
            c = bytes[pos++];
        piece.append(c);
        if (c == '\n')
            break;
    }
    return piece;
}

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The atoi rule: blanks, then a signed decimal number; beyond the 32-bit
// range the value stays at the nearest limit.
std::int32_t atoiValue(const QByteArray& piece)
{
    qsizetype i = 0;
    while (i < piece.size() && isBlank(piece[i]))
        ++i;
    const qint64 value = readClampedDecimal(QByteArrayView(piece).sliced(i), std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(value);
}

Color cellValue(const QByteArray& piece) { return Color(static_cast<std::uint32_t>(atoiValue(piece))); }

bool isLineBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Blanks, an optional sign, digits, blanks; with its line feed one read.
bool isNumberLine(QByteArrayView line)
{
    if (line.size() >= kMaxReadChars)
        return false;
    qsizetype i = 0;
    while (i < line.size() && isLineBlank(line[i]))
        ++i;
    if (i < line.size() && (line[i] == '-' || line[i] == '+'))
        ++i;
    const qsizetype digits = i;
    while (i < line.size() && isDigit(line[i]))
        ++i;
    if (i == digits)
        return false;
    while (i < line.size() && isLineBlank(line[i]))
        ++i;
    return i == line.size();
}

} // namespace

QByteArray formatPaletteFile(Color color, const PaletteCells& cells)
{
    QByteArray text;
    text += QByteArray::number(static_cast<std::int32_t>(color.packed())) + "\r\n";
    for (const Color cell : cells)
        text += QByteArray::number(static_cast<std::int32_t>(cell.packed())) + "\r\n";
    return text;
}

std::optional<PaletteFileContents> readPaletteFile(const QByteArray& bytes)
{
    qsizetype pos = 0;
    const QByteArray first = nextRead(bytes, pos);
    if (first.isEmpty())
        return std::nullopt;
    PaletteFileContents contents;
    contents.color = cellValue(first);
    contents.cells.fill(kWhite);
    for (Color& cell : contents.cells) {
        const QByteArray piece = nextRead(bytes, pos);
        if (piece.isEmpty())
            break;
        cell = cellValue(piece);
    }
    return contents;
}

bool isPlainPaletteFile(const QByteArray& bytes)
{
    int lines = 0;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        else if (end > start && bytes[end - 1] == '\r')
            --end;
        const QByteArrayView line = QByteArrayView(bytes).sliced(start, end - start);
        ++lines;
        if (!isNumberLine(line) && (lines <= kFileLines || !line.isEmpty()))
            return false;
        start = next;
    }
    return lines >= kFileLines;
}

} // namespace huemix
