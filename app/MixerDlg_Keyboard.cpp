#include "app/MixerDlg.h"

#include "app/MainWindowConstants.h"
#include "dialogkit/DialogTemplate.h"
#include "res/Resource.h"
#include "widgets/PaletteWidget.h"

#include <QContextMenuEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>

#include <utility>

// Shift+F10 from any control; the Menu key arrives as a context menu event.
void CMixerDlg::ConnectMenuKeys()
{
    auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(keys::kContextMenu)), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &CMixerDlg::OnContextMenuKey);
    // Save and Load by keys, whatever control has the focus.
    for (const auto& [key, handler] :
         {std::pair{keys::kSavePalette, &CMixerDlg::OnSave}, std::pair{keys::kLoadPalette, &CMixerDlg::OnLoad}}) {
        auto* command = new QShortcut(QKeySequence(QString::fromLatin1(key)), this);
        connect(command, &QShortcut::activated, this, handler);
    }
    ConnectUndoKeys();
    // Alt+1 to Alt+5 choose the template as a click on its radio button does:
    // the buttons are no tab stops, so the keyboard has no other way to them.
    const QList<QRadioButton*> radios = radioGroup(this, IDC_SELECT1);
    for (int i = 0; i < radios.size(); ++i) {
        auto* choose = new QShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + i)), this);
        connect(choose, &QShortcut::activated, radios[i], &QAbstractButton::click);
    }
    // A line edit would open its own menu for the Menu key.
    const QList<QLineEdit*> edits = findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
    for (QLineEdit* edit : edits)
        edit->installEventFilter(this);
}

// The menu of an empty spot, at the focused cell or the focused control.
void CMixerDlg::OnContextMenuKey()
{
    QWidget* focus = focusWidget();
    QPoint point = rect().center();
    if (focus && focus == m_pPalette)
        point = m_pPalette->mapTo(this, m_pPalette->cellBox(m_pPalette->currentCell()).center());
    else if (focus && isAncestorOf(focus))
        point = focus->mapTo(this, focus->rect().center());
    OnContextMenu(point);
}

void CMixerDlg::contextMenuEvent(QContextMenuEvent* event)
{
    // The mouse opens the menu from its press, on an empty spot only.
    if (event->reason() != QContextMenuEvent::Keyboard) {
        CDialog::contextMenuEvent(event);
        return;
    }
    event->accept();
    OnContextMenuKey();
}

// The Menu key in a line edit opens the dialog's menu, as Shift+F10 there
// does; the right button keeps the edit's own menu.
bool CMixerDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu
        && static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        OnContextMenuKey();
        return true;
    }
    return CDialog::eventFilter(watched, event);
}
