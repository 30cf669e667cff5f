#include "app/MixerDlg.h"

#include "app/CopyFormatTable.h"
#include "app/PaletteItems.h"
#include "palette/CellGeometry.h"
#include "palette/CellName.h"
#include "platform/DialogTemplate.h"
#include "platform/DrawnArea.h"
#include "platform/DrawnAreaAccessible.h"
#include "res/Resource.h"

#include <QCoreApplication>
#include <QRadioButton>

namespace {

// What screen readers call the controls and the drawn parts. The trackbars
// are named by their labels, as they show.
constexpr char kContext[] = "CMixerDlg";

struct ControlName {
    int id;
    const char* name;
};

// clang-format off
const ControlName kControlNames[] = {
    {IDC_EDIT_RED, QT_TRANSLATE_NOOP("CMixerDlg", "Red value")},
    {IDC_EDIT_GREEN, QT_TRANSLATE_NOOP("CMixerDlg", "Green value")},
    {IDC_EDIT_BLUE, QT_TRANSLATE_NOOP("CMixerDlg", "Blue value")},
    {IDC_EDIT_CODE, QT_TRANSLATE_NOOP("CMixerDlg", "Colour code")},
};
// clang-format on

struct LabelFor {
    const char* label;
    int id;
};

const LabelFor kLabels[] = {
    {"LabelRed", IDC_SLIDER_RED},
    {"LabelGreen", IDC_SLIDER_GREEN},
    {"LabelBlue", IDC_SLIDER_BLUE},
};

// %1: the template's number, 1 to 5.
const char kTemplateName[] = QT_TRANSLATE_NOOP("CMixerDlg", "Template %1");
const char kTemplateChoiceName[] = QT_TRANSLATE_NOOP("CMixerDlg", "Use template %1");
const char kPreviewName[] = QT_TRANSLATE_NOOP("CMixerDlg", "Preview");
const char kPaletteName[] = QT_TRANSLATE_NOOP("CMixerDlg", "Palette");

QString translated(const char* text) { return QCoreApplication::translate(kContext, text); }

} // namespace

void CMixerDlg::BuildAccessibility()
{
    installDrawnAreaAccessibility();
    NameControls();
    BuildDrawnAreas();
}

void CMixerDlg::NameControls()
{
    for (const ControlName& control : kControlNames)
        GetDlgItem(this, control.id)->setAccessibleName(translated(control.name));
    for (const LabelFor& label : kLabels)
        SetLabelFor(this, label.label, label.id);
    const QList<QRadioButton*> radios = radioGroup(this, IDC_SELECT1);
    for (int i = 0; i < static_cast<int>(kCopyFormats.size()); ++i) {
        GetDlgItem(this, kCopyFormats[i].editId)->setAccessibleName(translated(kTemplateName).arg(i + 1));
        if (i < radios.size())
            radios[i]->setAccessibleName(translated(kTemplateChoiceName).arg(i + 1));
    }
}

void CMixerDlg::BuildDrawnAreas()
{
    m_pPreviewArea = new DrawnArea(this, huemix::previewBox(), QAccessible::Graphic);
    m_pPreviewArea->setObjectName(QStringLiteral("PreviewArea"));
    m_pPreviewArea->setAccessibleName(translated(kPreviewName));
    // Screen readers list the dialog's parts in the order of its children:
    // the preview before the code field, the palette after the trackbars.
    m_pPreviewArea->stackUnder(GetDlgItem(this, IDC_EDIT_CODE));

    m_pPaletteItems = std::make_unique<PaletteItems>(*this);
    m_pPaletteArea = new DrawnArea(this, huemix::paletteArea(), QAccessible::List);
    m_pPaletteArea->setObjectName(QStringLiteral("PaletteArea"));
    m_pPaletteArea->setAccessibleName(translated(kPaletteName));
    m_pPaletteArea->setItems(m_pPaletteItems.get());
    m_pPaletteArea->setFocusPolicy(Qt::TabFocus);
    m_pPaletteArea->stackUnder(GetDlgItem(this, IDC_SAVE));
    // Tab leads from the Blue trackbar to the palette, then on to the first
    // template edit. In the focus chain it stands just before that edit, so
    // that Shift+Tab from a control that takes the focus only when clicked (a
    // button, a radio button) still leads back to the Blue trackbar.
    QWidget* firstTemplate = GetDlgItem(this, IDC_COPYFORMAT1);
    setTabOrder(firstTemplate->previousInFocusChain(), m_pPaletteArea);
}

// The cell's number from 1, and its colour's code as the code field writes it.
QString CMixerDlg::PaletteCellName(int index) const
{
    return huemix::cellName(index, m_aPalette[index], huemix::codeStyleOf(m_nCodeStyle));
}

// The preview is described by the code as the code field shows it; a change
// reaches screen readers as a changed description.
void CMixerDlg::AnnounceColor()
{
    if (m_pPreviewArea)
        m_pPreviewArea->setAccessibleDescription(m_strCode);
}

void CMixerDlg::AnnouncePalette()
{
    if (m_pPaletteArea)
        m_pPaletteArea->announceItemNames();
}
