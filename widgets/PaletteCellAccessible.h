#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class PaletteWidget;

// One cell of the palette for screen readers: its name, its place, and the
// commands Store and Recall, which do what Space and Enter do.
class PaletteCellAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PaletteCellAccessible(PaletteWidget* palette, int index);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    QString localizedActionName(const QString& actionName) const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    int index() const;
    // True when the name is not the one last given out, which it becomes now.
    bool takeNewName();

private:
    QString name() const;

    QPointer<PaletteWidget> m_palette;
    int m_index;
    QString m_announcedName;
};
