#include "picker/AimKeys.h"

namespace {

constexpr int kShiftStep = 10;
// One notch of a mouse wheel, in Qt's eighths of a degree.
constexpr int kWheelNotch = 120;

struct Direction {
    int key;
    QPoint step;
};

const Direction kDirections[] = {
    {Qt::Key_Left, QPoint(-1, 0)},
    {Qt::Key_Right, QPoint(1, 0)},
    {Qt::Key_Up, QPoint(0, -1)},
    {Qt::Key_Down, QPoint(0, 1)},
};

} // namespace

AimKey aimKeyOf(int key, Qt::KeyboardModifiers modifiers)
{
    modifiers &= ~Qt::KeypadModifier;
    if (modifiers & ~Qt::ShiftModifier)
        return {};
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
        return {AimKey::Kind::Pick, QPoint()};
    // + is Shift and = on many keyboards: = alone grows the square too.
    if (key == Qt::Key_Plus || key == Qt::Key_Equal)
        return {AimKey::Kind::Resize, QPoint(), 1};
    if (key == Qt::Key_Minus || key == Qt::Key_Underscore)
        return {AimKey::Kind::Resize, QPoint(), -1};
    for (const Direction& direction : kDirections) {
        if (key == direction.key)
            return {AimKey::Kind::Step, direction.step * (modifiers & Qt::ShiftModifier ? kShiftStep : 1)};
    }
    return {};
}

int wheelNotches(int& rest, int angleDelta)
{
    rest += angleDelta;
    const int notches = rest / kWheelNotch;
    rest -= notches * kWheelNotch;
    return notches;
}
