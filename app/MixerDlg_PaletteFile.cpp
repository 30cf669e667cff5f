#include "app/MixerDlg.h"

#include "dialogkit/DialogTemplate.h"
#include "dialogkit/FileDialog.h"
#include "dialogkit/MessageBox.h"
#include "files/ReadFile.h"
#include "files/ReplaceFile.h"
#include "mixer/ColorRef.h"
#include "palette/PaletteFiles.h"
#include "palette/PaletteFormat.h"
#include "palette/PaletteKind.h"

#include <QFileInfo>

#include <algorithm>

namespace {

using huemix::PaletteKind;

// A type of the file dialogs: its name, translated, its patterns, and the
// format Save writes under it (none: the name's extension decides).
struct FileType {
    const char* name;
    const char* patterns;
    std::optional<PaletteKind> kind;
};

// The program's own file types keep their names; the other formats come
// between them and all files, GIMP's first, and the open dialog starts with
// every palette type at once. A name shows its patterns in brackets.
constexpr FileType kPalettes{
    QT_TRANSLATE_NOOP("CMixerDlg", "Palettes (*.pa *.gpl *.ase *.aco *.soc *.kpl *.pal *.css *.scss *.json *.txt)"),
    "*.pa;*.gpl;*.ase;*.aco;*.soc;*.kpl;*.pal;*.css;*.scss;*.json;*.tokens;*.txt", std::nullopt};
constexpr FileType kPaletteFile{QT_TRANSLATE_NOOP("CMixerDlg", "Palette File(*.pa)"), "*.pa", PaletteKind::Huemix};
constexpr FileType kGimpPalette{QT_TRANSLATE_NOOP("CMixerDlg", "GIMP palette (*.gpl)"), "*.gpl", PaletteKind::Gimp};
constexpr FileType kExchangeTypes[] = {
    {QT_TRANSLATE_NOOP("CMixerDlg", "Adobe Swatch Exchange (*.ase)"), "*.ase", PaletteKind::Ase},
    {QT_TRANSLATE_NOOP("CMixerDlg", "Adobe Color Swatch (*.aco)"), "*.aco", PaletteKind::Aco},
    {QT_TRANSLATE_NOOP("CMixerDlg", "LibreOffice palette (*.soc)"), "*.soc", PaletteKind::LibreOffice},
    {QT_TRANSLATE_NOOP("CMixerDlg", "Krita palette (*.kpl)"), "*.kpl", PaletteKind::Krita},
    {QT_TRANSLATE_NOOP("CMixerDlg", "JASC palette (*.pal)"), "*.pal", PaletteKind::Jasc},
    {QT_TRANSLATE_NOOP("CMixerDlg", "CSS custom properties (*.css)"), "*.css", PaletteKind::Css},
    {QT_TRANSLATE_NOOP("CMixerDlg", "SCSS variables (*.scss)"), "*.scss", PaletteKind::Scss},
    {QT_TRANSLATE_NOOP("CMixerDlg", "Tailwind theme (*.css)"), "*.css", PaletteKind::Tailwind},
    {QT_TRANSLATE_NOOP("CMixerDlg", "Design tokens (*.json *.tokens)"), "*.json;*.tokens", PaletteKind::Tokens},
    {QT_TRANSLATE_NOOP("CMixerDlg", "Colour codes (*.txt)"), "*.txt", PaletteKind::Codes},
};
constexpr FileType kAllFiles{QT_TRANSLATE_NOOP("CMixerDlg", "All File(*.*)"), "*.*", std::nullopt};
const char kCannotOpen[] = QT_TRANSLATE_NOOP("CMixerDlg", "ファイルが開けません.");
const char kCannotWrite[] = QT_TRANSLATE_NOOP("CMixerDlg", "ファイルに書き込めません.");
const char kFormatError[] =
    QT_TRANSLATE_NOOP("CMixerDlg", "パレットデータのフォーマットエラーです.\nパレットの読み込みを中止します.");

// %n: how many of the file's colours found no cell.
const char kLeftOut[] =
    QT_TRANSLATE_N_NOOP("CMixerDlg", "The palette has forty cells: %n of the file's colours were left out.");

// Enough for every reader: which one runs is up to the content.
static_assert(huemix::kPaletteFileReadLimit >= huemix::kPaletteReadLimit);

std::vector<FileType> saveTypes()
{
    std::vector<FileType> types = {kPaletteFile, kGimpPalette};
    types.insert(types.end(), std::begin(kExchangeTypes), std::end(kExchangeTypes));
    types.push_back(kAllFiles);
    return types;
}

std::vector<FileType> loadTypes()
{
    std::vector<FileType> types = saveTypes();
    types.insert(types.begin(), kPalettes);
    return types;
}

void showMessage(const char* text) { AfxMessageBox(CMixerDlg::tr(text)); }

// The filter as CFileDialog takes it: "Name|patterns|...||".
QString filterOf(const std::vector<FileType>& types)
{
    QString filter;
    for (const FileType& type : types)
        filter += CMixerDlg::tr(type.name) + QLatin1Char('|') + QLatin1String(type.patterns) + QLatin1Char('|');
    return filter + QLatin1Char('|');
}

// The typed extension says what the user meant: foo.gpl is GIMP's format
// under any type, foo.pa ours; any other name follows the chosen type. A
// .css file is a Tailwind theme under that type, else custom properties.
PaletteKind savedKind(const QString& path, int filterIndex)
{
    const std::vector<FileType> types = saveTypes();
    const bool typed = filterIndex >= 0 && std::size_t(filterIndex) < types.size() && types[filterIndex].kind;
    const PaletteKind chosen = typed ? *types[filterIndex].kind : PaletteKind::Huemix;
    const std::optional<PaletteKind> named = huemix::paletteKindByName(path);
    if (!named)
        return chosen;
    return *named == PaletteKind::Css && chosen == PaletteKind::Tailwind ? PaletteKind::Tailwind : *named;
}

// The file was opened but not all written: the old one is kept.
bool wasWriting(const huemix::FileError& error)
{
    return error.kind() == huemix::FileError::Kind::CannotWrite
           || error.kind() == huemix::FileError::Kind::CannotReplace;
}

QString paletteExtension() { return QString::fromLatin1(huemix::kPaletteExtension); }

} // namespace

void CMixerDlg::OnSave()
{
    CFileDialog dialog(false, paletteExtension(), filterOf(saveTypes()), this);
    if (dialog.DoModal() != IDOK)
        return;
    const QString path = dialog.GetPathName();
    const PaletteKind kind = savedKind(path, dialog.GetFilterIndex());
    // A GIMP or Krita palette is named after its file, "my.colours.gpl" as "my.colours".
    const QByteArray text = kind == PaletteKind::Huemix
                                ? huemix::formatPaletteFile(CurrentColor(), m_state.palette())
                                : huemix::formatExchangePalette(kind, QFileInfo(path).completeBaseName(),
                                                                m_state.palette(), m_state.paletteNames());
    const huemix::FileError error = huemix::replaceFileContents(path, text, huemix::ReplaceRule::KeepTheFile);
    if (error.failed())
        showMessage(wasWriting(error) ? kCannotWrite : kCannotOpen);
}

void CMixerDlg::OnLoad()
{
    CFileDialog dialog(true, paletteExtension(), filterOf(loadTypes()), this);
    if (dialog.DoModal() != IDOK)
        return;
    LoadPaletteFile(dialog.GetPathName());
}

void CMixerDlg::LoadPaletteFile(QString path) { ReadPaletteFile(path, PaletteReading::Lenient); }

void CMixerDlg::OpenPaletteFile(QString path) { ReadPaletteFile(path, PaletteReading::PlainOnly); }

void CMixerDlg::ReadPaletteFile(const QString& path, PaletteReading reading)
{
    // Only a regular file: a pipe would block, a folder cannot be read.
    const huemix::FileContents read =
        huemix::readRegularFile(path, huemix::kPaletteFileReadLimit, huemix::BeyondLimit::Cut);
    if (read.error.failed()) {
        showMessage(kCannotOpen);
        return;
    }
    const QByteArray& bytes = read.bytes;
    // A signature first, then the name; a file that has neither is ours.
    const std::optional<PaletteKind> kind = huemix::paletteKindOf(path, bytes);
    if (kind && *kind != PaletteKind::Huemix) {
        TakeExchangePalette(*kind, bytes);
        return;
    }
    // A file from outside must be a palette, not any text the lenient
    // reader makes cells of (default.pa is a PulseAudio script).
    const auto contents = huemix::readPaletteFile(bytes);
    if (!contents || (reading == PaletteReading::PlainOnly && !huemix::isPlainPaletteFile(bytes))) {
        showMessage(kFormatError);
        return;
    }
    if (m_state.options().m_nColorMakerLoad == 1)
        SelectColor(contents->color);
    // The file names no cell: the names go with the colours they replace.
    ChangePalette(huemix::PaletteUndo::Step::Load, {contents->cells, huemix::PaletteNames{}});
}

void CMixerDlg::TakeExchangePalette(PaletteKind kind, const QByteArray& bytes)
{
    const std::optional<huemix::PaletteRead> read = huemix::readExchangePalette(kind, bytes);
    if (!read) {
        showMessage(kFormatError);
        return;
    }
    // The file holds no current colour, so ColorMakerLoad has nothing to restore.
    TakeNamedColors(read->colors);
    if (read->leftOut > 0)
        AfxMessageBox(CMixerDlg::tr(kLeftOut, nullptr, read->leftOut));
}
