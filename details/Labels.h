#pragma once

#include <QStringList>

class QLabel;
class QVBoxLayout;
class QWidget;

// A label whose text changes with the colour: as wide as the widest of the
// texts it will show and filling its own background, so a new text repaints
// the label alone and moves nothing around it.
QLabel* valueLabel(const QString& objectName, const QStringList& widest, QWidget* parent);

// The title over a panel of the window, in bold.
QLabel* headingLabel(const QString& text, QWidget* parent);

// A panel of the window named for tests and screen readers: its column, the
// title on top.
QVBoxLayout* panelColumn(QWidget* panel, const QString& objectName, const QString& title);

// A value a screen reader reaches by Tab: selectable by the keyboard, which
// makes it a tab stop.
void readableByKeys(QLabel* label);

// A widget that holds controls which its label names together: screen
// readers see a group, and say its name as the focus comes into it.
void markAsGroup(QWidget* holder);
