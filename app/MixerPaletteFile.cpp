#include "app/MixerDlg.h"

#include "mixer/ColorRef.h"
#include "palette/PaletteFormat.h"
#include "platform/DialogTemplate.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/SaveFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

const char kPaletteFilter[] = "Palette File(*.pa)|*.pa|All File(*.*)|*.*||";
const char kPaletteExt[] = "pa";
const char kCannotOpen[] = "ファイルが開けません.";
const char kCannotWrite[] = "ファイルに書き込めません.";
const char kFormatError[] = "パレットデータのフォーマットエラーです.\nパレットの読み込みを中止します.";

void showMessage(const char* text) { AfxMessageBox(QString::fromUtf8(text)); }

} // namespace

void CMixerDlg::OnSave()
{
    CFileDialog dialog(false, QString::fromLatin1(kPaletteExt), QString::fromLatin1(kPaletteFilter), this);
    if (dialog.DoModal() != IDOK)
        return;
    const QByteArray text = huemix::formatPaletteFile(huemix::packColorRef(m_nRed, m_nGreen, m_nBlue), m_aPalette);
    const SaveResult result = saveFileContents(dialog.GetPathName(), text);
    if (result != SaveResult::Saved)
        showMessage(result == SaveResult::CannotOpen ? kCannotOpen : kCannotWrite);
}

void CMixerDlg::OnLoad()
{
    CFileDialog dialog(true, QString::fromLatin1(kPaletteExt), QString::fromLatin1(kPaletteFilter), this);
    if (dialog.DoModal() != IDOK)
        return;
    LoadPaletteFile(dialog.GetPathName());
}

void CMixerDlg::LoadPaletteFile(QString path)
{
    // Only a regular file: a pipe would block, a folder cannot be read.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        showMessage(kCannotOpen);
        return;
    }
    const auto contents = huemix::readPaletteFile(file.read(huemix::kPaletteReadLimit));
    file.close();
    if (!contents) {
        showMessage(kFormatError);
        return;
    }
    if (m_nColorMakerLoad == 1)
        SelectColor(contents->colour);
    m_aPalette = contents->cells;
    OnPaint();
}
