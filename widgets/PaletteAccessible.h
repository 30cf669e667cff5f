#pragma once

#include <QAccessibleWidget>

#include <vector>

class PaletteWidget;

// Screen readers' view of the palette: a list whose children are its cells,
// each with its own interface, made when a reader first asks for it.
class PaletteAccessible final : public QAccessibleWidget {
public:
    explicit PaletteAccessible(PaletteWidget* palette);
    ~PaletteAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;

    // A name change for each cell a reader was given whose name it does not know.
    void announceNames();

private:
    PaletteWidget* palette() const;

    mutable std::vector<QAccessible::Id> m_cellIds; // 0 where not made yet
};

// Installed once, by the first palette made.
void installPaletteAccessibility();

// The events a reader listens to: the focus on the current cell, and the
// names that changed. Nothing is sent while no reader listens.
void announcePaletteFocus(PaletteWidget& palette);
void announcePaletteNames(PaletteWidget& palette);
