#include "app/MixerDlg.h"

#include "app/MainWindowConstants.h"
#include "copystr/CopyAsFormats.h"
#include "copystr/CopyString.h"
#include "dialogkit/ClipboardWrite.h"
#include "dialogkit/DialogTemplate.h"
#include "palette/CellGeometry.h"
#include "res/Resource.h"
#include "widgets/PaletteWidget.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QMenu>

namespace {

// After the text and a tab, the menu shows the key that runs the same
// command: a key, or the Alt mnemonic of a button, each as the language
// writes it ("Strg+P" in German).
struct MenuCommand {
    const char* text;
    const char* key;    // as QKeySequence reads it, or none
    int mnemonicButton; // or 0
    void (CMixerDlg::*handler)();
};

// After Copy: a submenu whose items are the texts they copy, one for each
// form of huemix::kCopyAsTemplates (the row without a handler).
const char kCopyAsTitle[] = QT_TRANSLATE_NOOP("CMixerDlg", "Copy as");
// Then the five templates as radio items (the other row without a handler).
const char kTemplateTitle[] = QT_TRANSLATE_NOOP("CMixerDlg", "Template");

// clang-format off
const MenuCommand kMenuCommands[] = {
    {QT_TRANSLATE_NOOP("CMixerDlg", "Pick from screen"), keys::kPickColor, 0, &CMixerDlg::OnPickColor},
    {QT_TRANSLATE_NOOP("CMixerDlg", "Paste colour"), keys::kPasteColor, 0, &CMixerDlg::OnPasteColor},
    {QT_TRANSLATE_NOOP("CMixerDlg", "Copy"), nullptr, IDC_COPY, &CMixerDlg::OnCopy},
    {kCopyAsTitle, nullptr, 0, nullptr},
    {kTemplateTitle, nullptr, 0, nullptr},
    {QT_TRANSLATE_NOOP("CMixerDlg", "Save palette…"), keys::kSavePalette, 0, &CMixerDlg::OnSave},
    {QT_TRANSLATE_NOOP("CMixerDlg", "Load palette…"), keys::kLoadPalette, 0, &CMixerDlg::OnLoad},
    {QT_TRANSLATE_NOOP("CMixerDlg", "Colour details"), keys::kColorDetails, 0, &CMixerDlg::OnColorDetails},
};
// clang-format on

QKeySequence keyOf(const CMixerDlg& dlg, const MenuCommand& command)
{
    if (command.key)
        return QKeySequence(QString::fromLatin1(command.key));
    const auto* button = GetDlgItemAs<QAbstractButton>(&dlg, command.mnemonicButton);
    return button ? QKeySequence::mnemonic(button->text()) : QKeySequence();
}

QString menuText(const CMixerDlg& dlg, const MenuCommand& command)
{
    const QString key = keyOf(dlg, command).toString(QKeySequence::NativeText);
    const QString text = CMixerDlg::tr(command.text);
    return key.isEmpty() ? text : text + QLatin1Char('\t') + key;
}

// A menu shows "&" as a mnemonic; "&&" is the character itself.
QString withoutMnemonics(QString text) { return text.replace(QLatin1Char('&'), QLatin1String("&&")); }

} // namespace

// Where no cell, no preview and no control is; labels and frames count as
// empty, as they do for the window drag, and so do the palette's gaps.
bool CMixerDlg::IsEmptySpot(QPoint point) const
{
    const QWidget* control = ControlAt(this, point);
    return huemix::paletteCellAt(point) < 0 && !huemix::previewBox().contains(point)
           && (!control || control == m_pPalette);
}

void CMixerDlg::BuildContextMenu()
{
    m_pContextMenu = new QMenu(this);
    m_pContextMenu->setObjectName(QStringLiteral("ContextMenu"));
    for (const MenuCommand& command : kMenuCommands) {
        if (command.handler)
            m_pContextMenu->addAction(menuText(*this, command), this, command.handler);
        else if (command.text == kCopyAsTitle)
            BuildCopyAsMenu();
        else
            BuildTemplateMenu(tr(command.text));
    }
    BuildPaletteEditItems();
    BuildFillMenu(m_pContextMenu->actions().constLast());
}

void CMixerDlg::BuildCopyAsMenu()
{
    m_pCopyAsMenu = m_pContextMenu->addMenu(tr(kCopyAsTitle));
    m_pCopyAsMenu->setObjectName(QStringLiteral("CopyAsMenu"));
    for (std::size_t i = 0; i < huemix::kCopyAsTemplates.size(); ++i) {
        QAction* action = m_pCopyAsMenu->addAction(QString());
        action->setObjectName(QStringLiteral("CopyAs%1").arg(i + 1));
        connect(action, &QAction::triggered, this, [this, action] {
            const QString text = action->data().toString();
            ClipboardWrite(this, [text] { return text; });
        });
    }
}

// Each item shows, and copies, its form of the colour as it is now.
void CMixerDlg::ShowCopyAsTexts()
{
    const QList<QAction*> actions = m_pCopyAsMenu->actions();
    for (std::size_t i = 0; i < huemix::kCopyAsTemplates.size(); ++i) {
        const QString text = huemix::expandCopyString(QString::fromUtf8(huemix::kCopyAsTemplates[i]), CurrentColor());
        QAction* action = actions[static_cast<qsizetype>(i)];
        action->setText(withoutMnemonics(text));
        action->setData(text);
    }
    ShowNearestReferenceCopy();
}

// Opens at the point without waiting for a choice: the press that opened it
// returns at once, and a chosen command runs from the dialog's own loop.
void CMixerDlg::OnContextMenu(QPoint point)
{
    if (!m_pContextMenu)
        BuildContextMenu();
    ShowCopyAsTexts();
    ShowTemplateTexts();
    ShowPaletteEditItems(point);
    m_pContextMenu->popup(mapToGlobal(point));
}
