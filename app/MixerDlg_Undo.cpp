#include "app/MixerDlg.h"

#include "app/MainWindowConstants.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>

namespace {

using Step = huemix::PaletteUndo::Step;

struct StepTexts {
    Step step;
    const char* undo;
    const char* redo;
};

// clang-format off
const StepTexts kStepTexts[] = {
    {Step::Store, QT_TRANSLATE_NOOP("CMixerDlg", "Undo store"), QT_TRANSLATE_NOOP("CMixerDlg", "Redo store")},
    {Step::Load, QT_TRANSLATE_NOOP("CMixerDlg", "Undo load"), QT_TRANSLATE_NOOP("CMixerDlg", "Redo load")},
    {Step::Rename, QT_TRANSLATE_NOOP("CMixerDlg", "Undo rename"), QT_TRANSLATE_NOOP("CMixerDlg", "Redo rename")},
    {Step::Fill, QT_TRANSLATE_NOOP("CMixerDlg", "Undo fill"), QT_TRANSLATE_NOOP("CMixerDlg", "Redo fill")},
    {Step::Fix, QT_TRANSLATE_NOOP("CMixerDlg", "Undo fix"), QT_TRANSLATE_NOOP("CMixerDlg", "Redo fix")},
};
// clang-format on

// With nothing to take back, the items are greyed and say only this.
const char kUndo[] = QT_TRANSLATE_NOOP("CMixerDlg", "Undo");
const char kRedo[] = QT_TRANSLATE_NOOP("CMixerDlg", "Redo");
const char kNameCell[] = QT_TRANSLATE_NOOP("CMixerDlg", "Name this cell…");

struct EditKey {
    const char* key;
    void (CMixerDlg::*handler)();
};

// The menu shows the first key of each command.
const EditKey kEditKeys[] = {
    {keys::kUndo, &CMixerDlg::OnUndo},
    {keys::kRedo, &CMixerDlg::OnRedo},
    {keys::kRedoAlso, &CMixerDlg::OnRedo},
};

QString withKey(const QString& text, const char* key)
{
    return text + QLatin1Char('\t') + QKeySequence(QString::fromLatin1(key)).toString(QKeySequence::NativeText);
}

QString stepText(std::optional<Step> step, bool undo)
{
    for (const StepTexts& texts : kStepTexts) {
        if (step == texts.step)
            return CMixerDlg::tr(undo ? texts.undo : texts.redo);
    }
    return CMixerDlg::tr(undo ? kUndo : kRedo);
}

// A text field keeps its own undo: it takes Ctrl+Z and Ctrl+Shift+Z before
// any shortcut, and Ctrl+Y does nothing there rather than change the palette.
bool textFieldHasFocus(const QWidget* focus)
{
    return qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QPlainTextEdit*>(focus)
           || qobject_cast<const QTextEdit*>(focus) || qobject_cast<const QAbstractSpinBox*>(focus);
}

} // namespace

huemix::PaletteSnapshot CMixerDlg::CurrentPalette() const { return {m_state.palette(), m_state.paletteNames()}; }

// Shown at once, as every palette write is, whether or not it changed anything.
void CMixerDlg::ChangePalette(huemix::PaletteUndo::Step step, const huemix::PaletteSnapshot& palette)
{
    m_undo.record(step, CurrentPalette(), palette);
    m_state.setPalette(palette.cells, palette.names);
}

void CMixerDlg::OnUndo() { RestorePalette(m_undo.undo(CurrentPalette())); }

void CMixerDlg::OnRedo() { RestorePalette(m_undo.redo(CurrentPalette())); }

void CMixerDlg::RestorePalette(const std::optional<huemix::PaletteSnapshot>& palette)
{
    if (palette)
        m_state.setPalette(palette->cells, palette->names);
}

void CMixerDlg::ConnectUndoKeys()
{
    for (const EditKey& key : kEditKeys) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(key.key)), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, handler = key.handler] {
            if (!textFieldHasFocus(focusWidget()))
                (this->*handler)();
        });
    }
}

// Before the last item, Colour details: naming the cell, Undo and Redo.
void CMixerDlg::BuildPaletteEditItems()
{
    QAction* before = m_pContextMenu->actions().value(m_pContextMenu->actions().size() - 1);
    auto add = [this, before](const char* name, void (CMixerDlg::*handler)()) {
        auto* action = new QAction(m_pContextMenu);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        m_pContextMenu->insertAction(before, action);
        return action;
    };
    add("NameCell", &CMixerDlg::OnNameCell)->setText(withKey(tr(kNameCell), keys::kNameCell));
    m_pUndoAction = add("Undo", &CMixerDlg::OnUndo);
    m_pRedoAction = add("Redo", &CMixerDlg::OnRedo);
}

// The items as the menu opens at the point: the cell to name, and what Undo
// and Redo would take.
void CMixerDlg::ShowPaletteEditItems(QPoint point)
{
    m_nMenuCell = MenuCell(point);
    m_pUndoAction->setText(withKey(stepText(m_undo.undoStep(), true), keys::kUndo));
    m_pUndoAction->setEnabled(m_undo.canUndo());
    m_pRedoAction->setText(withKey(stepText(m_undo.redoStep(), false), keys::kRedo));
    m_pRedoAction->setEnabled(m_undo.canRedo());
}
