#pragma once

#include "palette/NamedColor.h"
#include "palette/PaletteFormat.h"
#include "palette/PaletteKind.h"
#include "palette/PaletteRead.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace huemix {

// What a caller reads of a palette file of any kind: every reader looks no
// further (GIMP's, the largest, 4 MiB and a byte).
constexpr qint64 kPaletteFileReadLimit = 4 * 1024 * 1024 + 1;

// The kind whose signature the bytes start with: GIMP, Adobe Swatch
// Exchange, JASC, Krita or LibreOffice. The start of a file (a few
// kilobytes) is enough for each.
std::optional<PaletteKind> paletteKindByContent(const QByteArray& bytes);

// The reader a file gets: its signature first, then its name's extension;
// none where the name says nothing either, or is .gpl without GIMP's header
// (the .pa reader's lenient Load takes those, as it always did).
std::optional<PaletteKind> paletteKindOf(QStringView fileName, const QByteArray& bytes);

// The colours of a file of any kind but Huemix's own (which has a current
// colour and no names), the first limit of them; no value when the bytes
// are no such file.
std::optional<PaletteRead> readExchangePalette(PaletteKind kind, const QByteArray& bytes, int limit = kPaletteCells);

// The cells and their names in any kind but Huemix's own; title names the
// palette in the formats that name one (GIMP, Krita).
QByteArray formatExchangePalette(PaletteKind kind, const QString& title, const PaletteCells& cells,
                                 const PaletteNames& names);

} // namespace huemix
