#include "app/MixerDlg.h"

#include "app/MixerConstants.h"
#include "copystr/CopyString.h"
#include "mixer/MainTitle.h"

QString CMixerDlg::GetCopyFormat()
{
    UpdateData(true);
    return *CopyFormats()[huemix::selectedTemplateIndex(m_nStringSelect)];
}

void CMixerDlg::ExpandCopyString(QByteArray& buffer) const
{
    buffer = huemix::expandCopyString(buffer, m_nRed, m_nGreen, m_nBlue);
}

// At start-up the caption shows the template itself; the colour update that
// follows expands it before the window is seen.
void CMixerDlg::ShowTemplateCaption()
{
    if (m_nTitleChange == 1)
        SetMainTitle(QString::fromLatin1(texts::kCaptionPrefix) + GetCopyFormat());
}

void CMixerDlg::ShowExpandedCaption()
{
    if (m_nTitleChange != 1)
        return;
    QByteArray buffer = GetCopyFormat().toUtf8();
    ExpandCopyString(buffer);
    SetMainTitle(QString::fromLatin1(texts::kCaptionPrefix) + QString::fromUtf8(buffer));
}
