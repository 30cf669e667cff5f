#include "app/MixerDlg.h"

#include "app/CopyFormatTable.h"
#include "app/MainDialogTemplate.h"
#include "app/MainWindowConstants.h"
#include "dialogkit/AppIcon.h"
#include "dialogkit/DataExchange.h"
#include "dialogkit/DialogTemplate.h"
#include "history/HistoryFile.h"
#include "palette/CellGeometry.h"
#include "res/Resource.h"
#include "widgets/PaletteWidget.h"
#include "widgets/PreviewWidget.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QShortcut>
#include <QSlider>

namespace {

struct ButtonCommand {
    int id;
    void (CMixerDlg::*handler)();
};

// One row a button.
// clang-format off
const ButtonCommand kButtonCommands[] = {
    {IDC_ABOUT, &CMixerDlg::OnAbout},
    {IDC_HELPBUTTON, &CMixerDlg::OnHelpButton},
    {IDC_OPTION, &CMixerDlg::OnOption},
    {IDC_COPY, &CMixerDlg::OnCopy},
    {IDC_SAVE, &CMixerDlg::OnSave},
    {IDC_LOAD, &CMixerDlg::OnLoad},
    {IDC_COPYSTR, &CMixerDlg::OnCopyStr},
};
// clang-format on

} // namespace

CMixerDlg::CMixerDlg(QWidget* pParent) : CDialog(pParent), m_hIcon(LoadAppIcon())
{
    connect(&m_state, &MixerState::changed, this, &CMixerDlg::OnStateChanged);
    InitTemplate(kMixerTemplate);
    createMixerControls(this);
    BuildPreviewAndPalette();
    BuildAccessibility();
    ConnectMessageMap();
}

// The palette and the preview go first: while the dialog's own parts go, no
// focus change may reach them and call back into a dialog half gone.
CMixerDlg::~CMixerDlg()
{
    delete m_pPalette;
    delete m_pPreview;
}

void CMixerDlg::BuildPreviewAndPalette()
{
    m_pPreview = new PreviewWidget(this);
    m_pPreview->setObjectName(QStringLiteral("PreviewArea"));
    m_pPreview->setGeometry(huemix::previewBox());
    m_pPalette = new PaletteWidget(this);
    m_pPalette->setObjectName(QStringLiteral("PaletteArea"));
    connect(m_pPalette, &PaletteWidget::storeRequested, this, &CMixerDlg::StorePaletteEntry);
    connect(m_pPalette, &PaletteWidget::recallRequested, this, &CMixerDlg::RecallPaletteEntry);
    connect(m_pPalette, &PaletteWidget::cellPressed, this, &CMixerDlg::OnCellPressed);
    connect(m_pPalette, &PaletteWidget::nameRequested, this, &CMixerDlg::NameCell);
}

// Button clicks and keys reach their handlers; Exit, the OK button, is the
// base dialog's.
void CMixerDlg::ConnectMessageMap()
{
    for (const ButtonCommand& command : kButtonCommands) {
        auto* button = GetDlgItemAs<QAbstractButton>(this, command.id);
        connect(button, &QAbstractButton::clicked, this, command.handler);
    }
    // A template edit takes the paste keys itself and pastes text, as always.
    auto* paste = new QShortcut(QKeySequence::Paste, this);
    connect(paste, &QShortcut::activated, this, &CMixerDlg::OnPasteColor);
    ConnectPickShortcut();
    ConnectMenuKeys();
    ConnectDetailsShortcut();
    for (const CopyFormatRow& row : kCopyFormats)
        connect(GetDlgItemAs<QLineEdit>(this, row.editId), &QLineEdit::inputRejected, this, &CMixerDlg::OnTemplateCut);
}

void CMixerDlg::DoDataExchange(CDataExchange& dx)
{
    m_sliderBlue.Attach(GetDlgItemAs<QSlider>(this, IDC_SLIDER_BLUE));
    m_sliderGreen.Attach(GetDlgItemAs<QSlider>(this, IDC_SLIDER_GREEN));
    m_sliderRed.Attach(GetDlgItemAs<QSlider>(this, IDC_SLIDER_RED));
    ExchangeColorTexts(dx);
    ExchangeTemplates(dx);
}

void CMixerDlg::ExchangeTemplates(CDataExchange& dx)
{
    std::array<QString, 5> formats = m_state.copyFormats();
    int stringSelect = m_state.stringSelect();
    for (std::size_t i = 0; i < formats.size(); ++i)
        DDX_Text(dx, GetDlgItemAs<QLineEdit>(this, kCopyFormats[i].editId), formats[i]);
    DDX_Radio(dx, this, IDC_SELECT1, stringSelect);
    if (dx.m_bSaveAndValidate)
        m_state.setCopyFormats(formats, stringSelect);
}

// The colour's own displays; a colour change writes only these, so text typed
// into a template edit or a radio button clicked is never thrown away.
void CMixerDlg::ExchangeColorTexts(CDataExchange& dx)
{
    DDX_Text(dx, GetDlgItemAs<QLineEdit>(this, IDC_EDIT_BLUE), m_strBlue);
    DDX_Text(dx, GetDlgItemAs<QLineEdit>(this, IDC_EDIT_GREEN), m_strGreen);
    DDX_Text(dx, GetDlgItemAs<QLineEdit>(this, IDC_EDIT_RED), m_strRed);
    DDX_Text(dx, GetDlgItemAs<QLineEdit>(this, IDC_EDIT_CODE), m_strCode);
}
