#pragma once

#include <QPoint>

// What a key does while a pick from the screen is aimed: nothing (another
// key, or one held with Ctrl, Alt or Meta), a step of the pointer (the
// arrows, by a physical pixel, by ten with Shift), the pick itself (Enter,
// Space), or a larger or smaller sampled square (+ and -, in steps).
struct AimKey {
    enum class Kind { None, Step, Pick, Resize };
    Kind kind = Kind::None;
    QPoint step;
    int steps = 0;
};

AimKey aimKeyOf(int key, Qt::KeyboardModifiers modifiers);

// Whole notches of a mouse wheel turned, up positive; rest keeps what is
// left of a notch between events (a fine-grained wheel sends parts of one).
int wheelNotches(int& rest, int angleDelta);
