#pragma once

#include "mixer/ColorRef.h"

#include <QByteArray>

#include <array>
#include <optional>

namespace huemix {

using PaletteCells = std::array<Color, 40>;

// What a palette file gives: line 1 and the forty cells, white where the
// file ran out of lines.
struct PaletteFileContents {
    Color color;
    PaletteCells cells{};
};

// A reader never looks further than this into a file: 41 reads, each of at
// most 62 characters plus the carriage return dropped before a line feed,
// and one byte to tell a lone carriage return from one before a line feed.
constexpr qint64 kPaletteReadLimit = 41 * 63 + 1;

// 41 lines of signed decimal numbers, each ended by CR LF: the colour, then
// the cells in index order as their full 32-bit values.
QByteArray formatPaletteFile(Color color, const PaletteCells& cells);

// Reads the file's bytes line by line as C's fgets and atoi do (reads of at
// most 62 characters, atoi on each). No value when there is no first line.
std::optional<PaletteFileContents> readPaletteFile(const QByteArray& bytes);

// Whether the bytes are plainly a palette file, not just something the
// lenient reader makes cells of: the first 41 lines each a decimal number
// (a sign, and blanks around it, allowed) short enough to be one read, and
// every later line empty or such a number. Line ends LF or CR LF.
bool isPlainPaletteFile(const QByteArray& bytes);

} // namespace huemix
