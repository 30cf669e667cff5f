#include "dialogkit/DialogButtons.h"

bool DialogCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

bool DialogRadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }
