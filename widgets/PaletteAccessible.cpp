/*
 * Puts the palette into Qt's accessibility tree as a list and sends its events. The factory makes
 * the list interface; child() makes a cell's interface on first request, registers it and keeps
 * its id for later calls and for the destructor. Both announce functions start from the widget and
 * do nothing while accessibility is inactive. A focus event goes through child() and may create
 * the cell, while name events go only to cells already made.
 */
#include "widgets/PaletteAccessible.h"

#include "palette/CellGeometry.h"
#include "widgets/PaletteCellAccessible.h"
#include "widgets/PaletteWidget.h"

namespace {

QAccessibleInterface* paletteFactory(const QString& className, QObject* object)
{
    // The class name match is what makes the static_cast valid; for anything else nullptr lets Qt
    // try its other factories.
    if (className == QLatin1String("PaletteWidget") && object && object->isWidgetType())
        return new PaletteAccessible(static_cast<PaletteWidget*>(object));
    return nullptr;
}

PaletteAccessible* accessibleOf(PaletteWidget& palette)
{
    if (!QAccessible::isActive())
        return nullptr;
    return dynamic_cast<PaletteAccessible*>(QAccessible::queryAccessibleInterface(&palette));
}

} // namespace

PaletteAccessible::PaletteAccessible(PaletteWidget* palette) : QAccessibleWidget(palette, QAccessible::List) {}

PaletteAccessible::~PaletteAccessible()
{
    // Qt's registry holds the cell interfaces, so they are deleted by id.
    for (const QAccessible::Id id : m_cellIds) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    }
}

int PaletteAccessible::childCount() const { return huemix::kPaletteCells; }

QAccessibleInterface* PaletteAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Empty until the first valid request, then given all its slots at once, so the index checked
    // above is in range here.
    if (m_cellIds.size() < static_cast<std::size_t>(childCount()))
        m_cellIds.resize(childCount(), 0);
    QAccessible::Id& id = m_cellIds[index];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new PaletteCellAccessible(palette(), index));
    return QAccessible::accessibleInterface(id);
}

int PaletteAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* cell = dynamic_cast<const PaletteCellAccessible*>(child);
    // The parent check keeps a cell of another palette from matching by index alone; a null or
    // foreign child gives -1.
    return cell && cell->parent() == this ? cell->index() : -1;
}

QAccessibleInterface* PaletteAccessible::focusChild() const
{
    return palette()->hasFocus() ? child(palette()->currentCell()) : nullptr;
}

// Only cells a reader was given can have a name it does not know.
void PaletteAccessible::announceNames()
{
    for (const QAccessible::Id id : m_cellIds) {
        auto* cell = id != 0 ? dynamic_cast<PaletteCellAccessible*>(QAccessible::accessibleInterface(id)) : nullptr;
        // takeNewName() also records the name, so a second pass with no change sends nothing.
        if (!cell || !cell->takeNewName())
            continue;
        QAccessibleEvent event(cell, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

PaletteWidget* PaletteAccessible::palette() const { return static_cast<PaletteWidget*>(widget()); }

void installPaletteAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(paletteFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void announcePaletteFocus(PaletteWidget& palette)
{
    PaletteAccessible* accessible = accessibleOf(palette);
    QAccessibleInterface* cell = accessible ? accessible->child(palette.currentCell()) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent event(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void announcePaletteNames(PaletteWidget& palette)
{
    if (PaletteAccessible* accessible = accessibleOf(palette))
        accessible->announceNames();
}
