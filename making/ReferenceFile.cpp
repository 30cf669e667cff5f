#include "making/ReferenceFile.h"

#include "files/ReadFile.h"
#include "palette/GimpPalette.h"
#include "palette/PaletteFiles.h"
#include "palette/StylePalette.h"
#include "palette/TailwindConfig.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace huemix {
namespace {

// %1: the file's path.
constexpr char kNoColors[] = QT_TRANSLATE_NOOP("ReferenceColors", "%1 holds no colour that can be read.");
// %1: the file's path, %2: why.
constexpr char kCannotRead[] = QT_TRANSLATE_NOOP("ReferenceColors", "%1 cannot be read: %2");

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr char kGimpHeader[] = "GIMP Palette";

QString tr(const char* text) { return QCoreApplication::translate("ReferenceColors", text); }

ReferenceSyntax syntaxOf(PaletteKind kind, const QByteArray& bytes)
{
    switch (kind) {
    case PaletteKind::Css:
        return hasTailwindTheme(bytes) ? ReferenceSyntax::Tailwind : ReferenceSyntax::CssCustomProperty;
    case PaletteKind::Tailwind:
        return ReferenceSyntax::Tailwind;
    case PaletteKind::Scss:
        return ReferenceSyntax::Scss;
    case PaletteKind::Tokens:
        return ReferenceSyntax::DesignToken;
    default:
        return ReferenceSyntax::Plain;
    }
}

ReferenceColors colorsOf(const std::optional<PaletteRead>& read, ReferenceSyntax syntax)
{
    return read ? ReferenceColors(read->colors, syntax) : ReferenceColors();
}

ReferenceColors readKind(PaletteKind kind, const QByteArray& bytes)
{
    if (kind != PaletteKind::Huemix)
        return colorsOf(readExchangePalette(kind, bytes, kMaxReferenceColors), syntaxOf(kind, bytes));
    // Huemix's own: the cells, not the current colour; only a file that is
    // plainly one, since its lenient reader makes cells of anything.
    const std::optional<PaletteFileContents> contents = readPaletteFile(bytes);
    if (!contents || !isPlainPaletteFile(bytes))
        return {};
    std::vector<NamedColor> colors;
    for (const Color cell : contents->cells)
        colors.push_back({cell, QString()});
    return ReferenceColors(colors, ReferenceSyntax::Plain);
}

// A GIMP palette whose header line is preceded by blank lines or followed
// by more text ("GIMP Palette v2") was always taken as a reference: its
// header made plain for the palette's reader, which wants it first and alone.
QByteArray withPlainGimpHeader(const QByteArray& bytes)
{
    const QByteArray start = bytes.trimmed();
    if (!start.startsWith(kGimpHeader) || isGimpPalette(bytes))
        return bytes;
    qsizetype end = start.indexOf('\n');
    const qsizetype cr = start.indexOf('\r');
    if (cr >= 0 && (end < 0 || cr < end))
        end = cr;
    return QByteArray(kGimpHeader) + '\n' + (end < 0 ? QByteArray() : start.mid(end + 1));
}

} // namespace

ReferenceColors readReferenceColors(const QByteArray& file, QStringView fileName)
{
    QByteArray bytes = file.startsWith(kByteOrderMark) ? file.mid(3) : file;
    bytes = withPlainGimpHeader(bytes);
    if (const std::optional<PaletteKind> kind = paletteKindByContent(bytes))
        return readKind(*kind, bytes);
    std::vector<PaletteKind> kinds;
    if (bytes.trimmed().startsWith('{'))
        kinds.push_back(PaletteKind::Tokens);
    else if (isJavaScriptModule(bytes)) {
        if (const std::optional<PaletteRead> read = readTailwindConfig(bytes, kMaxReferenceColors))
            return ReferenceColors(read->colors, ReferenceSyntax::Tailwind);
    }
    if (const std::optional<PaletteKind> named = paletteKindByName(fileName))
        kinds.push_back(*named);
    kinds.insert(kinds.end(), {PaletteKind::Scss, PaletteKind::Css, PaletteKind::Huemix, PaletteKind::Codes});
    for (auto it = kinds.begin(); it != kinds.end(); ++it) {
        // Each reader once: the name may say what the content said.
        if (std::find(kinds.begin(), it, *it) != it)
            continue;
        ReferenceColors colors = readKind(*it, bytes);
        if (!colors.isEmpty())
            return colors;
    }
    return {};
}

ReferenceFile readReferenceFile(const QString& path)
{
    const FileContents contents = readRegularFile(path, kMaxReferenceFileBytes, BeyondLimit::Fail);
    if (contents.error.failed())
        return {{}, tr(kCannotRead).arg(path, contents.error.reason())};
    ReferenceColors colors = readReferenceColors(contents.bytes, QFileInfo(path).fileName());
    if (colors.isEmpty())
        return {{}, tr(kNoColors).arg(path)};
    return {colors, QString()};
}

} // namespace huemix
