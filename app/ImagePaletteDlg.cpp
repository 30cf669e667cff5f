#include "app/ImagePaletteDlg.h"

#include "dialogkit/DataExchange.h"
#include "dialogkit/DialogTemplate.h"

namespace {

// The dialog's own controls; numbers of its template alone.
enum : int { IDC_IMAGE_ALL = 1001, IDC_IMAGE_ROW = 1002, IDC_IMAGE_BYLIGHTNESS = 1003, IDC_IMAGE_BYSHARE = 1004 };

const DialogTemplate kImagePaletteTemplate{"IDD_IMAGEPALETTE",
                                           QT_TRANSLATE_NOOP("CImagePaletteDlg", "Colours from an image"), 200, 104};

void createImagePaletteControls(QWidget* dialog)
{
    using K = ControlKind;
    // clang-format off
    createControls(dialog, {
        {IDC_STATIC, "CellsGroup", K::GroupBox, QT_TRANSLATE_NOOP("CImagePaletteDlg", "Cells"), 7, 2, 186, 38, kNoStyle},
        {IDC_IMAGE_ALL, "IDC_IMAGE_ALL", K::RadioButton, QT_TRANSLATE_NOOP("CImagePaletteDlg", "&All 40 cells"), 14, 13, 172, 12, kTabStop | kGroupStart},
        {IDC_IMAGE_ROW, "IDC_IMAGE_ROW", K::RadioButton, QT_TRANSLATE_NOOP("CImagePaletteDlg", "The &row's 20 cells"), 14, 25, 172, 12, kNoStyle},
        {IDC_STATIC, "OrderGroup", K::GroupBox, QT_TRANSLATE_NOOP("CImagePaletteDlg", "Order"), 7, 44, 186, 38, kNoStyle},
        {IDC_IMAGE_BYLIGHTNESS, "IDC_IMAGE_BYLIGHTNESS", K::RadioButton, QT_TRANSLATE_NOOP("CImagePaletteDlg", "By &lightness, darkest first"), 14, 55, 172, 12, kTabStop | kGroupStart},
        {IDC_IMAGE_BYSHARE, "IDC_IMAGE_BYSHARE", K::RadioButton, QT_TRANSLATE_NOOP("CImagePaletteDlg", "By &share of the pixels, largest first"), 14, 67, 172, 12, kNoStyle},
        {IDOK, "IDOK", K::PushButton, QT_TRANSLATE_NOOP("CImagePaletteDlg", "OK"), 69, 87, 60, 12, kTabStop | kDefaultButton},
        {IDCANCEL, "IDCANCEL", K::PushButton, QT_TRANSLATE_NOOP("CImagePaletteDlg", "Cancel"), 133, 87, 60, 12, kTabStop},
    });
    // clang-format on
}

} // namespace

CImagePaletteDlg::CImagePaletteDlg(QWidget* pParent) : CDialog(pParent)
{
    InitTemplate(kImagePaletteTemplate);
    createImagePaletteControls(this);
}

CImagePaletteDlg::~CImagePaletteDlg() = default;

bool CImagePaletteDlg::WholePalette() const { return m_nCells == 0; }

bool CImagePaletteDlg::ByShare() const { return m_nOrder == 1; }

void CImagePaletteDlg::DoDataExchange(CDataExchange& dx)
{
    DDX_Radio(dx, this, IDC_IMAGE_ALL, m_nCells);
    DDX_Radio(dx, this, IDC_IMAGE_BYLIGHTNESS, m_nOrder);
}
