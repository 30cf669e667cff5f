#include "app/MixerDlg.h"

#include "app/CopyFormatTable.h"
#include "app/MainTitle.h"
#include "app/MainWindowConstants.h"
#include "copystr/CopyString.h"

// The checked template as its edit shows it now, typed text included; the
// stored ones are left as they are.
QString CMixerDlg::ShownCopyFormat() const
{
    return shownCopyFormats(*this)[static_cast<std::size_t>(huemix::selectedTemplateIndex(shownStringSelect(*this)))];
}

void CMixerDlg::ExpandCopyString(QString& buffer) const { buffer = huemix::expandCopyString(buffer, CurrentColor()); }

// The caption while the caption option is on.
void CMixerDlg::SetCaptionText(const QString& text) { SetMainTitle(QString::fromLatin1(texts::kCaptionPrefix) + text); }

// At start-up the caption shows the template itself; the colour update that
// follows expands it before the window is seen.
void CMixerDlg::ShowTemplateCaption()
{
    if (m_state.options().m_nTitleChange == 1)
        SetCaptionText(ShownCopyFormat());
}

void CMixerDlg::ShowExpandedCaption()
{
    if (m_state.options().m_nTitleChange != 1)
        return;
    QString buffer = ShownCopyFormat();
    ExpandCopyString(buffer);
    SetCaptionText(buffer);
}

// After the options dialog: the template itself, or the plain caption once the
// option is off; the colour update that follows expands the template.
void CMixerDlg::ShowOptionCaption()
{
    if (m_state.options().m_nTitleChange == 1)
        ShowTemplateCaption();
    else
        SetMainTitle(QString::fromLatin1(texts::kCaption));
}
