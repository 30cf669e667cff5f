#include "app/MixerDlg.h"

#include "app/CopyFormatTable.h"
#include "app/MainWindowConstants.h"
#include "app/QuotedColorText.h"
#include "copystr/ColorInput.h"
#include "dialogkit/MessageBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

QString clipboardText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return data && data->hasText() ? data->text() : QString();
}

} // namespace

// The clipboard's text as a colour, made current as a cell recall does, the
// templates as shown tried first; anything else leaves the colour and says why.
void CMixerDlg::OnPasteColor()
{
    const QString text = clipboardText();
    if (text.isEmpty()) {
        AfxMessageBox(tr(texts::kPasteNoText), this);
        return;
    }
    const huemix::ColorInput input =
        huemix::readColorInput(text, shownCopyFormats(*this), shownStringSelect(*this), CurrentColor());
    switch (input.outcome) {
    case huemix::ColorInput::Outcome::Color:
        SelectColor(input.color);
        break;
    case huemix::ColorInput::Outcome::Ambiguous:
        AfxMessageBox(tr(texts::kPasteAmbiguous).arg(quotedColorText(text)).arg(input.ambiguousTemplate + 1), this);
        break;
    case huemix::ColorInput::Outcome::NoColor:
        AfxMessageBox(tr(texts::kPasteNoColor).arg(quotedColorText(text)), this);
        break;
    }
}
