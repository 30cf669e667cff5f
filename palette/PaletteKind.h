#pragma once

#include <QStringView>

#include <optional>

namespace huemix {

// The palette formats Huemix reads and writes: its own, GIMP's, and the
// exchange formats of other programs.
enum class PaletteKind {
    Huemix,
    Gimp,
    Ase,
    Aco,
    LibreOffice,
    Krita,
    Jasc,
    Css,
    Scss,
    Tailwind,
    Tokens,
    Codes,
};

// Their extensions, without the dot; a name's extension counts in any case.
inline constexpr char kPaletteExtension[] = "pa";
inline constexpr char kGimpPaletteExtension[] = "gpl";

// The kind a file's name says: .pa ours, .gpl GIMP's, .ase, .aco, .soc,
// .kpl, .pal (JASC), .css, .scss, .json and .tokens (design tokens), .txt
// (a list of codes); none for any other name. A Tailwind theme is a .css
// file: its @theme tells it. Which reader a file gets is up to its content
// first (paletteKindOf).
std::optional<PaletteKind> paletteKindByName(QStringView fileName);

// The extension Save gives a file of the kind, without the dot.
const char* paletteExtensionOf(PaletteKind kind);

} // namespace huemix
