#include "palette/PaletteKind.h"

#include <QLatin1String>

namespace huemix {
namespace {

struct KindExtension {
    const char* extension;
    PaletteKind kind;
};

// The first row of a kind is the extension Save gives it.
constexpr KindExtension kExtensions[] = {
    {kPaletteExtension, PaletteKind::Huemix},
    {kGimpPaletteExtension, PaletteKind::Gimp},
    {"ase", PaletteKind::Ase},
    {"aco", PaletteKind::Aco},
    {"soc", PaletteKind::LibreOffice},
    {"kpl", PaletteKind::Krita},
    {"pal", PaletteKind::Jasc},
    {"css", PaletteKind::Css},
    {"scss", PaletteKind::Scss},
    {"json", PaletteKind::Tokens},
    {"tokens", PaletteKind::Tokens},
    {"txt", PaletteKind::Codes},
};

} // namespace

std::optional<PaletteKind> paletteKindByName(QStringView fileName)
{
    // The last extension, as in "my.colours.gpl" (".pa" alone counts too).
    const qsizetype slash = fileName.lastIndexOf(u'/');
    const QStringView base = fileName.sliced(slash + 1);
    const qsizetype dot = base.lastIndexOf(u'.');
    if (dot < 0)
        return std::nullopt;
    const QStringView extension = base.sliced(dot + 1);
    for (const KindExtension& row : kExtensions) {
        if (extension.compare(QLatin1String(row.extension), Qt::CaseInsensitive) == 0)
            return row.kind;
    }
    return std::nullopt;
}

const char* paletteExtensionOf(PaletteKind kind)
{
    if (kind == PaletteKind::Tailwind)
        return "css";
    for (const KindExtension& row : kExtensions) {
        if (row.kind == kind)
            return row.extension;
    }
    return kPaletteExtension;
}

} // namespace huemix
