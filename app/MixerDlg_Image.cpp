/*
 * Fills a row or the whole palette with colours taken from an image file. The chosen path is
 * loaded, a second dialog asks for extent and order, and the colours found go into a copy of the
 * palette that ChangePalette takes as one Fill step. An error or a cancelled dialog returns before
 * that call.
 */
#include "app/MixerDlg.h"

#include "app/ImagePaletteDlg.h"
#include "dialogkit/DialogTemplate.h"
#include "dialogkit/FileDialog.h"
#include "dialogkit/MessageBox.h"
#include "making/ImageLoad.h"
#include "making/ImagePalette.h"
#include "palette/CellGeometry.h"

#include <QImageReader>

namespace {

const char kImageTypes[] = QT_TRANSLATE_NOOP("CMixerDlg", "Images");
const char kAllFiles[] = QT_TRANSLATE_NOOP("CMixerDlg", "All files");

// Every format Qt's image plugins read, as one type.
QString imageFilter()
{
    // If Qt reports png and jpg, the untranslated result is "Images|*.png;*.jpg|All files|*||";
    // the double bar closes the list.
    QStringList patterns;
    for (const QByteArray& suffix : QImageReader::supportedImageFormats())
        patterns << QLatin1String("*.") + QString::fromLatin1(suffix);
    return CMixerDlg::tr(kImageTypes) + QLatin1Char('|') + patterns.join(QLatin1Char(';')) + QLatin1Char('|')
           + CMixerDlg::tr(kAllFiles) + QLatin1String("|*||");
}

} // namespace

void CMixerDlg::OnColorsFromImage()
{
    CFileDialog dialog(true, QString(), imageFilter(), this);
    if (dialog.DoModal() == IDOK)
        TakeImageColors(dialog.GetPathName(), m_nMenuCell / huemix::kPaletteColumns);
}

// The image is read first: one that cannot be says why before anything is
// asked, and changes nothing.
void CMixerDlg::TakeImageColors(const QString& path, int row)
{
    const huemix::LoadedImage loaded = huemix::loadImageFile(path);
    if (!loaded.error.isEmpty()) {
        AfxMessageBox(loaded.error);
        return;
    }
    CImagePaletteDlg choice(this);
    if (choice.DoModal() != IDOK)
        return;
    const int count = choice.WholePalette() ? huemix::kPaletteCells : huemix::kPaletteColumns;
    const huemix::ImagePalette palette = huemix::paletteOfImage(
        loaded.image, count, choice.ByShare() ? huemix::PaletteOrder::Share : huemix::PaletteOrder::Lightness);
    // Loading can succeed and the search for colours still fail, so this error is checked
    // separately.
    if (!palette.error.isEmpty()) {
        AfxMessageBox(palette.error);
        return;
    }
    // Copied only after the dialogs have closed, so the fill builds on the palette as it stands
    // now.
    huemix::PaletteSnapshot filled = CurrentPalette();
    const std::size_t first = choice.WholePalette() ? 0 : static_cast<std::size_t>(row * huemix::kPaletteColumns);
    // If 3 colours come back, 3 cells change, names included, and the rest keep theirs.
    for (std::size_t i = 0; i < palette.colors.size() && first + i < filled.cells.size(); ++i) {
        filled.cells[first + i] = palette.colors[i].color;
        filled.names[first + i] = palette.colors[i].name;
    }
    ChangePalette(huemix::PaletteUndo::Step::Fill, filled);
}
