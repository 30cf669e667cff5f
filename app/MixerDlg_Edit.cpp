#include "app/MixerDlg.h"

#include "copystr/TextNotation.h"

#include <cstdio>

// The templates and choice are those the text was read with: a template
// changed meanwhile does not change the text's notation.
void CMixerDlg::StartEdit(const QString& text)
{
    m_editText = text;
    m_editTemplates = m_state.copyFormats();
    m_editSelect = m_state.stringSelect();
}

int CMixerDlg::EditStatus() const { return m_editStatus; }

bool CMixerDlg::EndEdit(bool accepted)
{
    if (!m_editText)
        return false;
    m_editStatus = accepted ? 0 : 1;
    if (accepted) {
        const QString text = huemix::writeInNotationOf(*m_editText, CurrentColor(), m_editTemplates, m_editSelect);
        std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
    }
    m_editText.reset();
    EndDialog(accepted ? IDOK : IDCANCEL);
    return true;
}
