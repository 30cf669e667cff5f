/*
 * Registers a factory that gives the preview Qt's standard widget interface with the graphic role.
 */
#include "widgets/PreviewAccessible.h"

#include "widgets/PreviewWidget.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* previewFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("PreviewWidget") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installPreviewAccessibility()
{
    // The initialiser of a local static runs once, so further previews add no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(previewFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
