#include "app/MixerDlg.h"

#include "dialogkit/DialogTemplate.h"
#include "dialogkit/FileDialog.h"
#include "dialogkit/MessageBox.h"
#include "files/ReadFile.h"
#include "files/ReplaceFile.h"
#include "mixer/ColorRef.h"
#include "palette/GimpPalette.h"
#include "palette/PaletteFormat.h"
#include "palette/PaletteKind.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// A type of the file dialogs: its name, translated, and its patterns.
struct FileType {
    const char* name;
    const char* patterns;
};

// The program's own file types keep their names; GIMP's comes between them
// and all files in the save dialog, and the open dialog starts with both
// palette types at once. A name shows its patterns in brackets.
constexpr FileType kPalettes{QT_TRANSLATE_NOOP("CMixerDlg", "Palettes (*.pa *.gpl)"), "*.pa;*.gpl"};
constexpr FileType kPaletteFile{QT_TRANSLATE_NOOP("CMixerDlg", "Palette File(*.pa)"), "*.pa"};
constexpr FileType kGimpPalette{QT_TRANSLATE_NOOP("CMixerDlg", "GIMP palette (*.gpl)"), "*.gpl"};
constexpr FileType kAllFiles{QT_TRANSLATE_NOOP("CMixerDlg", "All File(*.*)"), "*.*"};
constexpr FileType kSaveTypes[] = {kPaletteFile, kGimpPalette, kAllFiles};
constexpr FileType kLoadTypes[] = {kPalettes, kPaletteFile, kGimpPalette, kAllFiles};
constexpr int kSaveGimpType = 1; // place of the GIMP type in kSaveTypes
const char kCannotOpen[] = QT_TRANSLATE_NOOP("CMixerDlg", "ファイルが開けません.");
const char kCannotWrite[] = QT_TRANSLATE_NOOP("CMixerDlg", "ファイルに書き込めません.");
const char kFormatError[] =
    QT_TRANSLATE_NOOP("CMixerDlg", "パレットデータのフォーマットエラーです.\nパレットの読み込みを中止します.");

// Enough for either reader: which one runs is up to the content.
static_assert(huemix::kGimpPaletteReadLimit >= huemix::kPaletteReadLimit);

void showMessage(const char* text) { AfxMessageBox(CMixerDlg::tr(text)); }

// The filter as CFileDialog takes it: "Name|patterns|...||".
template <std::size_t N> QString filterOf(const FileType (&types)[N])
{
    QString filter;
    for (const FileType& type : types)
        filter += CMixerDlg::tr(type.name) + QLatin1Char('|') + QLatin1String(type.patterns) + QLatin1Char('|');
    return filter + QLatin1Char('|');
}

// The typed extension says what the user meant: foo.gpl is GIMP's format
// under any type, foo.pa ours; any other name follows the chosen type.
bool savesGimpPalette(const QString& path, int filterIndex)
{
    const std::optional<huemix::PaletteKind> named = huemix::paletteKindByName(path);
    if (named)
        return *named == huemix::PaletteKind::Gimp;
    return filterIndex == kSaveGimpType;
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
    CFileDialog dialog(false, paletteExtension(), filterOf(kSaveTypes), this);
    if (dialog.DoModal() != IDOK)
        return;
    const QString path = dialog.GetPathName();
    // A GIMP palette is named after its file, "my.colours.gpl" as "my.colours".
    const QByteArray text =
        savesGimpPalette(path, dialog.GetFilterIndex())
            ? huemix::formatGimpPalette(QFileInfo(path).completeBaseName(), m_state.palette(), m_state.paletteNames())
            : huemix::formatPaletteFile(CurrentColor(), m_state.palette());
    const huemix::FileError error = huemix::replaceFileContents(path, text, huemix::ReplaceRule::KeepTheFile);
    if (error.failed())
        showMessage(wasWriting(error) ? kCannotWrite : kCannotOpen);
}

void CMixerDlg::OnLoad()
{
    CFileDialog dialog(true, paletteExtension(), filterOf(kLoadTypes), this);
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
        huemix::readRegularFile(path, huemix::kGimpPaletteReadLimit, huemix::BeyondLimit::Cut);
    if (read.error.failed()) {
        showMessage(kCannotOpen);
        return;
    }
    const QByteArray& bytes = read.bytes;
    if (huemix::isGimpPalette(bytes)) {
        TakeGimpPalette(bytes);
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

void CMixerDlg::TakeGimpPalette(const QByteArray& bytes)
{
    const auto colors = huemix::readNamedGimpPalette(bytes);
    if (!colors) {
        showMessage(kFormatError);
        return;
    }
    // The file holds no current colour, so ColorMakerLoad has nothing to
    // restore.
    TakeNamedColors(*colors);
}
