#include "help/HelpTextDlg.h"

#include "dialogkit/ClipboardWrite.h"
#include "dialogkit/DataExchange.h"
#include "dialogkit/DialogTemplate.h"
#include "dialogkit/MultiLineEdit.h"
#include "help/HelpAboutDlg.h"
#include "res/Resource.h"

#include <QMenuBar>
#include <QResizeEvent>

namespace {

// The template's size is the client area, below the menu bar.
constexpr DialogTemplate kTemplate{"IDD_HELPTEXT", QT_TRANSLATE_NOOP("CHelpTextDlg", "Readpane"), 334, 195,
                                   Qt::Dialog | Qt::WindowMinMaxButtonsHint};

} // namespace

CHelpTextDlg::CHelpTextDlg(QWidget* pParent) : CDialog(pParent)
{
    InitTemplate(kTemplate);
    CreateMenu();
    const int menuHeight = m_pMenuBar->heightForWidth(width());
    createControls(this, {
                             {IDC_HELPTEXT_EDIT, "IDC_HELPTEXT_EDIT", ControlKind::ReadOnlyMultiLineEdit, "", 0, 0,
                              kTemplate.cx, kTemplate.cy, kTabStop},
                         });
    // The menu bar sits above the client area, as a frame's menu does.
    GetDlgItem(this, IDC_HELPTEXT_EDIT)->move(0, menuHeight);
    resize(width(), height() + menuHeight);
}

CHelpTextDlg::~CHelpTextDlg() = default;

void CHelpTextDlg::SetText(const QString& text) { m_strText = text; }

void CHelpTextDlg::DoDataExchange(CDataExchange& dx)
{
    DDX_Text(dx, GetDlgItemAs<MultiLineEdit>(this, IDC_HELPTEXT_EDIT), m_strText);
}

bool CHelpTextDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_nSelCleared = 0;
    return true;
}

void CHelpTextDlg::paintEvent(QPaintEvent*) { OnPaint(); }

// The dialog draws nothing; its first paint shows the text from the top, unselected.
void CHelpTextDlg::OnPaint()
{
    if (m_nSelCleared != 0)
        return;
    m_nSelCleared = 1;
    ClearTextSelection();
}

void CHelpTextDlg::ClearTextSelection()
{
    auto* edit = GetDlgItemAs<MultiLineEdit>(this, IDC_HELPTEXT_EDIT);
    if (!edit)
        return;
    edit->SetSel(0, 0);
    edit->ScrollCaret();
}

QRect CHelpTextDlg::GetClientRect() const
{
    const int top = m_pMenuBar->geometry().bottom() + 1;
    return QRect(0, top, width(), height() - top);
}

void CHelpTextDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    m_pMenuBar->setGeometry(0, 0, width(), m_pMenuBar->heightForWidth(width()));
    OnSize();
}

// While the window is being created the template's size already fills it.
void CHelpTextDlg::OnSize()
{
    QWidget* edit = GetDlgItem(this, IDC_HELPTEXT_EDIT);
    if (!edit)
        return;
    if (isVisible())
        edit->setGeometry(GetClientRect());
}

void CHelpTextDlg::OnEditCopy()
{
    auto* edit = GetDlgItemAs<MultiLineEdit>(this, IDC_HELPTEXT_EDIT);
    if (!edit)
        return;
    // The whole text, whatever part of it is selected.
    ClipboardWrite(this, [edit] { return edit->GetWindowText(); });
}

void CHelpTextDlg::OnAbout()
{
    // Owned by the help window, the window below it, which stays disabled meanwhile.
    CHelpAboutDlg dlg;
    dlg.DoModal();
}
