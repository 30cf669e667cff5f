#pragma once

#include "palette/NamedColor.h"
#include "palette/PaletteFormat.h"
#include "palette/PaletteRead.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace huemix {

// A reader scans at most this much of a .gpl file, and stops earlier once it
// has forty colours. Real palettes are a few kilobytes; 4 MiB leaves room for
// a few absurd lines (a megabyte-long name or comment) without reading a huge
// file whole.
constexpr qint64 kGimpPaletteScanBytes = 4 * 1024 * 1024;

// What a caller reads of a file for readGimpPalette: the scanned bytes and
// one more, which tells whether the line running into the end of the scan
// was the file's last line (taken) or was cut (dropped). Reading more than
// this changes nothing.
constexpr qint64 kGimpPaletteReadLimit = kGimpPaletteScanBytes + 1;

// True when the bytes start with the line "GIMP Palette": a UTF-8 byte-order
// mark may come first, spaces and tabs may end the line, and the line ends
// with LF, CR LF, a lone CR or the end of the bytes. Decides which reader a
// loaded file gets, whatever its name.
bool isGimpPalette(const QByteArray& bytes);

// The colours of a GIMP palette in file order, the first forty at most: the
// named read's colours.
// After the header line, every line that is three decimal numbers 0-255
// separated by spaces or tabs, optionally followed by blanks and a name
// (any bytes), is a colour; every other line (comments, Name:, Columns:,
// blank or broken lines) is skipped. No value when the bytes are not a GIMP
// palette or hold no colour.
std::optional<std::vector<Color>> readGimpPalette(const QByteArray& bytes);

// The same colour lines with their names (the rest of the line after the
// blanks that follow the numbers, as UTF-8, cut to a cell name's limit; the
// "Cell NN" that earlier versions wrote for an unnamed cell, at its own place
// NN, is no name), and how many colours the scan found past the limit.
std::optional<PaletteRead> readNamedGimpPalette(const QByteArray& bytes, int limit = kPaletteCells);

// The cells as GIMP writes a palette: the header, "Name: " with the name (as
// UTF-8, line breaks and other control characters turned into spaces),
// "Columns: 20" (the cells' two rows), a comment line, then one line per cell
// in cell order, "%3d %3d %3d\tCell NN" from the low three bytes with NN the
// cell's number 01-40. LF line ends.
QByteArray formatGimpPalette(const QString& name, const PaletteCells& cells);

// The same with the cells' own names, "%3d %3d %3d\tNAME" (control
// characters turned into spaces), and the bare numbers for a cell without
// one: GIMP needs no name.
QByteArray formatGimpPalette(const QString& name, const PaletteCells& cells, const PaletteNames& names);

} // namespace huemix
