#pragma once

#include <QAccessibleWidget>

// The loupe as a screen reader sees it: a tool tip beside the pointer whose
// name is what lies under the hot spot (see LoupeName).
class LoupeAccessible final : public QAccessibleWidget {
public:
    explicit LoupeAccessible(QWidget* loupe);

    // Focused while shown: the pick holds the keyboard, every key goes to it.
    QAccessible::State state() const override;

    // Makes Qt use this class for the picker's loupe; once is enough.
    static void install();
};
