#include "details/Labels.h"

#include <QAccessibleWidget>
#include <QBoxLayout>
#include <QLabel>

#include <algorithm>

namespace {

constexpr char kGroupProperty[] = "accessibleGroup";

QAccessibleInterface* groupFactory(const QString&, QObject* object)
{
    if (object && object->isWidgetType() && object->property(kGroupProperty).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    return nullptr;
}

// As wide as the widest text at the widget's font, whatever text it shows.
void fixWidthFor(QWidget* widget, const QStringList& widest)
{
    int width = 0;
    for (const QString& text : widest)
        width = std::max(width, widget->fontMetrics().horizontalAdvance(text));
    widget->setFixedWidth(width + widget->fontMetrics().averageCharWidth());
}

} // namespace

QLabel* valueLabel(const QString& objectName, const QStringList& widest, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setBackgroundRole(QPalette::Window);
    label->setAutoFillBackground(true);
    fixWidthFor(label, widest);
    label->setFixedHeight(label->fontMetrics().height() + 2);
    return label;
}

QLabel* headingLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QVBoxLayout* panelColumn(QWidget* panel, const QString& objectName, const QString& title)
{
    panel->setObjectName(objectName);
    panel->setAccessibleName(title);
    auto* column = new QVBoxLayout(panel);
    column->addWidget(headingLabel(title, panel));
    return column;
}

void readableByKeys(QLabel* label)
{
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
}

void markAsGroup(QWidget* holder)
{
    static const bool installed = [] {
        QAccessible::installFactory(groupFactory);
        return true;
    }();
    Q_UNUSED(installed);
    holder->setProperty(kGroupProperty, true);
}
