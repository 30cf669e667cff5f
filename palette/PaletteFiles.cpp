/*
 * Finds out which palette format some bytes are in and hands them to that format's reader, or
 * cells to its writer. The content is tested first and the file name is asked only when no test
 * matches, so a file with the wrong extension still reaches the reader its content calls for.
 */
#include "palette/PaletteFiles.h"

#include "palette/AcoPalette.h"
#include "palette/AsePalette.h"
#include "palette/CodeList.h"
#include "palette/GimpPalette.h"
#include "palette/JascPalette.h"
#include "palette/KritaPalette.h"
#include "palette/SocPalette.h"
#include "palette/StylePalette.h"
#include "palette/TokenPalette.h"

// Bytes read up to the general limit must include all that the GIMP reader wants: its scan and the
// one byte more that shows whether the last line was cut.
static_assert(huemix::kPaletteFileReadLimit >= huemix::kGimpPaletteReadLimit);

namespace huemix {

// The first test that matches decides. Kinds without a test here, such as Aco, Css and Codes, can
// only come from the file name in paletteKindOf.
std::optional<PaletteKind> paletteKindByContent(const QByteArray& bytes)
{
    if (isGimpPalette(bytes))
        return PaletteKind::Gimp;
    if (isAsePalette(bytes))
        return PaletteKind::Ase;
    if (isJascPalette(bytes))
        return PaletteKind::Jasc;
    if (isKritaPalette(bytes))
        return PaletteKind::Krita;
    if (isSocPalette(bytes))
        return PaletteKind::LibreOffice;
    return std::nullopt;
}

std::optional<PaletteKind> paletteKindOf(QStringView fileName, const QByteArray& bytes)
{
    if (const std::optional<PaletteKind> kind = paletteKindByContent(bytes))
        return kind;
    // A .gpl file without GIMP's header was always left to the .pa reader.
    const std::optional<PaletteKind> named = paletteKindByName(fileName);
    // The content has already failed isGimpPalette by now, so the GIMP reader would return nothing
    // for these bytes.
    if (named == PaletteKind::Gimp)
        return std::nullopt;
    return named;
}

std::optional<PaletteRead> readExchangePalette(PaletteKind kind, const QByteArray& bytes, int limit)
{
    // Without a default label, compilers can warn when a new PaletteKind has no case; the return
    // after the switch covers values outside the enumerators.
    switch (kind) {
    // Huemix has no reader here, and the caller sees the same empty result as for a failed read.
    case PaletteKind::Huemix:
        return std::nullopt;
    case PaletteKind::Gimp:
        return readNamedGimpPalette(bytes, limit);
    case PaletteKind::Ase:
        return readAsePalette(bytes, limit);
    case PaletteKind::Aco:
        return readAcoPalette(bytes, limit);
    case PaletteKind::LibreOffice:
        return readSocPalette(bytes, limit);
    case PaletteKind::Krita:
        return readKritaPalette(bytes, limit);
    case PaletteKind::Jasc:
        return readJascPalette(bytes, limit);
    case PaletteKind::Css:
        return readCssPalette(bytes, limit);
    case PaletteKind::Scss:
        return readScssPalette(bytes, limit);
    case PaletteKind::Tailwind:
        return readTailwindPalette(bytes, limit);
    case PaletteKind::Tokens:
        return readTokenPalette(bytes, limit);
    case PaletteKind::Codes:
        return readCodeList(bytes, limit);
    }
    return std::nullopt;
}

QByteArray formatExchangePalette(PaletteKind kind, const QString& title, const PaletteCells& cells,
                                 const PaletteNames& names)
{
    // Only Gimp and Krita take the title; Jasc and Codes take neither title nor names, so a
    // palette saved that way comes back without them.
    switch (kind) {
    case PaletteKind::Huemix:
        return {};
    case PaletteKind::Gimp:
        return formatGimpPalette(title, cells, names);
    case PaletteKind::Ase:
        return formatAsePalette(cells, names);
    case PaletteKind::Aco:
        return formatAcoPalette(cells, names);
    case PaletteKind::LibreOffice:
        return formatSocPalette(cells, names);
    case PaletteKind::Krita:
        return formatKritaPalette(title, cells, names);
    case PaletteKind::Jasc:
        return formatJascPalette(cells);
    case PaletteKind::Css:
        return formatCssPalette(cells, names);
    case PaletteKind::Scss:
        return formatScssPalette(cells, names);
    case PaletteKind::Tailwind:
        return formatTailwindPalette(cells, names);
    case PaletteKind::Tokens:
        return formatTokenPalette(cells, names);
    case PaletteKind::Codes:
        return formatCodeList(cells);
    }
    return {};
}

} // namespace huemix
