#include "app/MixerDlg.h"

#include "app/CopyFormatTable.h"
#include "dialogkit/Announcer.h"
#include "dialogkit/ControlAccessible.h"
#include "dialogkit/DialogTemplate.h"
#include "judge/NearestName.h"
#include "palette/CellName.h"
#include "res/Resource.h"
#include "widgets/PaletteWidget.h"
#include "widgets/PreviewWidget.h"

#include <QCoreApplication>
#include <QRadioButton>
#include <QSlider>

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
// %1: the colour's code; %2: its nearest CSS name, as "≈ violet".
const char kColorDescription[] = QT_TRANSLATE_NOOP("CMixerDlg", "Current colour %1, %2");
// %1: the text put on the clipboard.
const char kCopied[] = QT_TRANSLATE_NOOP("CMixerDlg", "Copied %1");
const char kPanelShown[] = QT_TRANSLATE_NOOP("CMixerDlg", "Templates shown");
const char kPanelHidden[] = QT_TRANSLATE_NOOP("CMixerDlg", "Templates hidden");

QString translated(const char* text) { return QCoreApplication::translate(kContext, text); }

} // namespace

void CMixerDlg::BuildAccessibility()
{
    m_pAnnouncer = new Announcer(this);
    NameControls();
    PlacePreviewAndPalette();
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

void CMixerDlg::PlacePreviewAndPalette()
{
    m_pPreview->setAccessibleName(translated(kPreviewName));
    m_pPalette->setAccessibleName(translated(kPaletteName));
    // Screen readers list the dialog's parts in the order of its children:
    // the preview before the code field, the palette after the trackbars.
    // Both stay above the frames, which come earlier.
    m_pPreview->stackUnder(GetDlgItem(this, IDC_EDIT_CODE));
    m_pPalette->stackUnder(GetDlgItem(this, IDC_SAVE));
    // Tab leads from the Blue trackbar to the palette, then on to the first
    // template edit. In the focus chain it stands just before that edit, so
    // that Shift+Tab from a control that takes the focus only when clicked (a
    // button, a radio button) still leads back to the Blue trackbar.
    QWidget* firstTemplate = GetDlgItem(this, IDC_COPYFORMAT1);
    setTabOrder(firstTemplate->previousInFocusChain(), m_pPalette);
}

// The cell's number from 1, and its colour's code as the code field writes it.
QString CMixerDlg::PaletteCellName(int index) const
{
    return huemix::cellName(index, m_state.palette()[index], huemix::codeStyleOf(m_state.options().m_nCodeStyle),
                            m_state.paletteNames()[index]);
}

QStringList CMixerDlg::PaletteCellNames() const
{
    QStringList names;
    names.reserve(static_cast<int>(m_state.palette().size()));
    for (int index = 0; index < static_cast<int>(m_state.palette().size()); ++index)
        names << PaletteCellName(index);
    return names;
}

// The preview is described by the code as the code field shows it; a change
// reaches screen readers as a changed description. The trackbars and the
// cells are described by the colour with its name, read with them and by
// "where am I", but not told at each step.
void CMixerDlg::AnnounceColor()
{
    // With reference colours, the nearest follows the code.
    const QString reference = NearestReferenceText();
    m_pPreview->setAccessibleDescription(reference.isEmpty() ? m_strCode : m_strCode + QLatin1String(", ") + reference);
    const QString described = ColorDescription(reference);
    for (CSliderCtrl* trackbar : {&m_sliderRed, &m_sliderGreen, &m_sliderBlue}) {
        if (trackbar->slider())
            setQuietDescription(trackbar->slider(), described);
    }
    m_pPalette->setColorDescription(described);
}

// The reference is NearestReferenceText(), searched once by the caller.
QString CMixerDlg::ColorDescription(const QString& reference) const
{
    const QString described =
        translated(kColorDescription).arg(m_strCode, huemix::formatNearestName(huemix::nearestCssName(CurrentColor())));
    return reference.isEmpty() ? described : described + QLatin1String(", ") + reference;
}

// As news whatever has the focus: Orca 43 ignores a list item's new name,
// and Qt 6.4 sends a changed description without its text, which Orca
// cannot speak. Before the window shows, there is nothing to tell.
void CMixerDlg::TellColor()
{
    if (isVisible())
        m_pAnnouncer->announce(ColorDescription(NearestReferenceText()));
}

void CMixerDlg::TellStore(int index)
{
    if (isVisible())
        m_pAnnouncer->announce(PaletteCellName(index));
}

void CMixerDlg::TellCopied(const QString& text) { m_pAnnouncer->announce(translated(kCopied).arg(text)); }

void CMixerDlg::TellPanel(bool expanded) { m_pAnnouncer->announce(translated(expanded ? kPanelShown : kPanelHidden)); }

void CMixerDlg::AnnouncePalette()
{
    m_pPalette->setCellNames(PaletteCellNames());
    m_pPalette->setCellToolTips(PaletteCellToolTips());
}
