/*
 * Presents one palette cell as a childless list item with two actions. Name, box and focus are
 * read from the widget at each call, so they can't go stale; only the last announced name is kept,
 * to detect changes. The widget may be destroyed before this interface, so what depends on the
 * cell checks isValid() first and otherwise gives an empty result. Actions return to the widget
 * through runCommand(), the same path its keys take.
 */
#include "widgets/PaletteCellAccessible.h"

#include "palette/CellGeometry.h"
#include "widgets/PaletteWidget.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWindow>

namespace {

struct CellCommand {
    const char* name; // also the source text of its translation, the dialog's as it always was
    PaletteWidget::Command command;
};

// The three action methods all read this table, so a new row reaches each of them.
const CellCommand kCellCommands[] = {
    {QT_TRANSLATE_NOOP("CMixerDlg", "Store"), PaletteWidget::Command::Store},
    {QT_TRANSLATE_NOOP("CMixerDlg", "Recall"), PaletteWidget::Command::Recall},
};

} // namespace

// Starting from the present name means takeNewName() reports only later changes. name() reads
// m_palette and m_index, so both must stay declared before m_announcedName.
PaletteCellAccessible::PaletteCellAccessible(PaletteWidget* palette, int index)
    : m_palette(palette), m_index(index), m_announcedName(name())
{
}

// The QPointer turns null when the widget is destroyed, which makes the cell invalid from then on.
bool PaletteCellAccessible::isValid() const { return m_palette && m_index >= 0 && m_index < huemix::kPaletteCells; }

QObject* PaletteCellAccessible::object() const { return nullptr; }

QWindow* PaletteCellAccessible::window() const { return m_palette ? m_palette->window()->windowHandle() : nullptr; }

QAccessibleInterface* PaletteCellAccessible::parent() const
{
    // Qt hands back the interface it has cached for the widget; indexOfChild() of the list relies
    // on that when it compares pointers.
    return QAccessible::queryAccessibleInterface(m_palette.data());
}

QAccessibleInterface* PaletteCellAccessible::child(int) const { return nullptr; }

QAccessibleInterface* PaletteCellAccessible::childAt(int, int) const { return nullptr; }

QAccessibleInterface* PaletteCellAccessible::focusChild() const { return nullptr; }

int PaletteCellAccessible::childCount() const { return 0; }

int PaletteCellAccessible::indexOfChild(const QAccessibleInterface*) const { return -1; }

QAccessible::Role PaletteCellAccessible::role() const { return QAccessible::ListItem; }

// The description is the palette's, the same for every cell.
QString PaletteCellAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return name();
    if (t == QAccessible::Description && isValid())
        return m_palette->colorDescription();
    return QString();
}

void PaletteCellAccessible::setText(QAccessible::Text, const QString&) {}

QRect PaletteCellAccessible::rect() const
{
    if (!isValid())
        return QRect();
    const QRect box = m_palette->cellBox(m_index);
    // Readers expect screen coordinates and cellBox() gives the widget's, so the corner is mapped
    // and the size kept.
    return QRect(m_palette->mapToGlobal(box.topLeft()), box.size());
}

QAccessible::State PaletteCellAccessible::state() const
{
    QAccessible::State state;
    state.focusable = true;
    // With cell 3 current, only cell 3 reports the focus, and none does once the palette loses it.
    state.focused = isValid() && m_palette->hasFocus() && m_palette->currentCell() == m_index;
    state.invisible = !m_palette || !m_palette->isVisible();
    return state;
}

void* PaletteCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The action interface is the second base class, so its address differs from this; the cast
    // must come before the conversion to void*.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList PaletteCellAccessible::actionNames() const
{
    QStringList names;
    if (isValid()) {
        // These are the untranslated names, the keys that doAction() compares with.
        for (const CellCommand& command : kCellCommands)
            names << QString::fromLatin1(command.name);
    }
    return names;
}

QString PaletteCellAccessible::localizedActionName(const QString& actionName) const
{
    for (const CellCommand& command : kCellCommands) {
        if (actionName == QLatin1String(command.name))
            return QCoreApplication::translate("CMixerDlg", command.name);
    }
    return QString();
}

// A window that a modal dialog blocks takes no command, as it takes no click.
void PaletteCellAccessible::doAction(const QString& actionName)
{
    const QWidget* modal = QApplication::activeModalWidget();
    // The palette's own window may be the modal one, and then the command still runs.
    if (!isValid() || (modal && modal != m_palette->window()))
        return;
    for (const CellCommand& command : kCellCommands) {
        if (actionName == QLatin1String(command.name))
            m_palette->runCommand(m_index, command.command);
    }
}

QStringList PaletteCellAccessible::keyBindingsForAction(const QString&) const { return QStringList(); }

int PaletteCellAccessible::index() const { return m_index; }

bool PaletteCellAccessible::takeNewName()
{
    // Compares with the last name taken, not with each step between: a change from A to B and back
    // to A before the call gives false.
    const QString now = name();
    if (now == m_announcedName)
        return false;
    m_announcedName = now;
    return true;
}

QString PaletteCellAccessible::name() const { return isValid() ? m_palette->cellName(m_index) : QString(); }
