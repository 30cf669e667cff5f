#include "app/MixerDlg.h"

#include "app/CopyFormatTable.h"
#include "app/MainWindowConstants.h"
#include "app/Settings.h"
#include "copystr/CopyString.h"
#include "dialogkit/ClipboardWrite.h"
#include "dialogkit/MessageBox.h"
#include "mixer/ColorRef.h"
#include "picker/ColorPicker.h"

#include <QKeySequence>
#include <QShortcut>

// Ctrl+P whatever control has the focus: the template edits take no Ctrl+P
// for themselves.
void CMixerDlg::ConnectPickShortcut()
{
    auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(keys::kPickColor)), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &CMixerDlg::OnPickColor);
}

// The picker is built at the first pick, not at start-up. A picked colour
// becomes current as a palette recall makes it; where the desktop offers no
// way to pick, a message says so and nothing changes.
void CMixerDlg::OnPickColor()
{
    if (!m_pColorPicker) {
        m_pColorPicker = new ColorPicker(this);
        connect(m_pColorPicker, &ColorPicker::picked, this, &CMixerDlg::SelectColor);
        connect(m_pColorPicker, &ColorPicker::pickedForCopy, this, &CMixerDlg::OnPickedForCopy);
        m_pColorPicker->setAreaSide(settings::GetProfileInt(settings::kSectionPicker, settings::kPickSquare));
        connect(m_pColorPicker, &ColorPicker::areaSideChanged, this,
                [](int side) { settings::WriteProfileInt(settings::kSectionPicker, settings::kPickSquare, side); });
        // Queued: the box's own loop does not run inside the portal's answer.
        connect(
            m_pColorPicker, &ColorPicker::unavailable, this,
            [this] { AfxMessageBox(tr(texts::kPickUnavailable), this); }, Qt::QueuedConnection);
    }
    // The grab keeps the templates as they are while the loupe moves.
    const std::size_t shown = static_cast<std::size_t>(huemix::selectedTemplateIndex(shownStringSelect(*this)));
    const huemix::CopyStringExpander expander(shownCopyFormats(*this)[shown]);
    // With reference colours, the loupe shows the nearest of those read last.
    ReferenceText reference;
    if (!m_references.isEmpty())
        reference = [this](huemix::Color color) { return NearestReferenceText(color); };
    m_pColorPicker->start(
        huemix::codeStyleOf(m_state.options().m_nCodeStyle),
        [expander](huemix::Color color) { return expander.expand(color); }, std::move(reference));
}

// A key 1 to 5 took the pixel: it becomes current as a click makes it, and
// goes to the clipboard through that template; the radio buttons stay.
void CMixerDlg::OnPickedForCopy(huemix::Color color, int templateIndex)
{
    SelectColor(color);
    QString copied;
    if (ClipboardWrite(this, [this, templateIndex, color, &copied] {
            copied = ShownTemplateText(templateIndex, color);
            return copied;
        }))
        TellCopied(copied);
}

// A template as its edit shows it, typed text included, expanded for the colour.
QString CMixerDlg::ShownTemplateText(int templateIndex, huemix::Color color) const
{
    return huemix::expandCopyString(shownCopyFormats(*this)[static_cast<std::size_t>(templateIndex)], color);
}
