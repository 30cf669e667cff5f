/*
 * Registers a factory that builds the accessible object for the picker's widget and returns null
 * for other classes, which leaves them to Qt's other factories.
 */
#include "picker/LoupeAccessible.h"

#include "picker/ScreenPicker.h"

namespace {

QAccessibleInterface* loupeInterface(const QString& className, QObject* object)
{
    // The widget check is what makes the static_cast below valid.
    if (className != QLatin1String(ScreenPicker::staticMetaObject.className()) || !object->isWidgetType())
        return nullptr;
    return new LoupeAccessible(static_cast<QWidget*>(object));
}

} // namespace

LoupeAccessible::LoupeAccessible(QWidget* loupe) : QAccessibleWidget(loupe, QAccessible::ToolTip) {}

QAccessible::State LoupeAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = true;
    state.focused = widget()->isVisible();
    return state;
}

void LoupeAccessible::install()
{
    // The static's initialiser runs once, so a repeated call installs no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(loupeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
