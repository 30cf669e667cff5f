#include "app/MixerDlg.h"

#include "app/CopyFormatTable.h"
#include "app/MainWindowConstants.h"
#include "app/OptionDlg.h"
#include "app/OptionTable.h"
#include "desktop/WindowGeometry.h"
#include "dialogkit/ClipboardWrite.h"
#include "dialogkit/DialogTemplate.h"
#include "dialogkit/MainWindow.h"
#include "dialogkit/MessageBox.h"
#include "help/AboutDlg.h"
#include "help/HelpText.h"
#include "help/HelpTextDlg.h"
#include "res/Resource.h"

#include <QLocale>

namespace {

// %1: the most characters a template holds.
const char kTemplateCut[] =
    QT_TRANSLATE_NOOP("CMixerDlg", "A template holds at most %1 characters: the text was cut there.");

} // namespace

// The selected template as the controls hold it, expanded for the current
// colour; a copy also takes the edits and radio buttons into the state. The
// text has no length limit.
void CMixerDlg::OnCopy()
{
    QString copied;
    if (ClipboardWrite(this, [this, &copied] {
            UpdateData(true);
            QString buffer = ShownCopyFormat();
            ExpandCopyString(buffer);
            copied = buffer;
            return buffer;
        }))
        TellCopied(copied);
}

void CMixerDlg::OnCopyStr()
{
    const bool expand = m_nExWindow != 1;
    ShowPanel(expand);
    m_nExWindow = expand ? 1 : 0;
    TellPanel(expand);
}

// Shows or hides the copy-string panel by the window's height alone; the
// panel's controls stay as they are, below the collapsed edge.
void CMixerDlg::ShowPanel(bool expanded)
{
    const QSize outer =
        (expanded ? sizes::kExpandedWindow : sizes::kCollapsedWindow) + QSize(templateColumnsWidth(this), 0);
    resizeToOuter(AfxGetMainWnd(), outer);
    SetDlgItemText(this, IDC_COPYSTR, tr(expanded ? texts::kPanelClose : texts::kPanelOpen));
    m_nWindowHeight = outer.height();
    m_nWindowWidth = outer.width();
    // A closed panel's template edits lie outside the window: no tab stops
    // then, so that the focus never goes where the user cannot see it.
    for (const CopyFormatRow& row : kCopyFormats)
        GetDlgItem(this, row.editId)->setFocusPolicy(expanded ? Qt::StrongFocus : Qt::ClickFocus);
}

void CMixerDlg::OnOption()
{
    COptionDlg dlg;
    copyOptions(m_state.options(), dlg);
    dlg.m_strReferenceFile = ReferenceFilePath();
    if (dlg.DoModal() != IDOK)
        return;
    const MixerOptions options = optionsOf(dlg);
    writeOptions(options);
    m_state.setOptions(options);
    if (dlg.m_strReferenceFile != ReferenceFilePath())
        UseReferenceFile(dlg.m_strReferenceFile);
}

// Each click builds a new window: no size or position survives.
void CMixerDlg::OnHelpButton()
{
    const QString text = helpText();
    CHelpTextDlg dlg;
    dlg.SetText(text);
    dlg.DoModal();
}

void CMixerDlg::OnAbout()
{
    CAboutDlg dlg;
    dlg.DoModal();
}

void CMixerDlg::OnTemplateCut() { AfxMessageBox(tr(kTemplateCut).arg(QLocale().toString(kEditTextLimit)), this); }
