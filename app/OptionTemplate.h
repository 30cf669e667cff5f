#pragma once

class QWidget;

// The options dialog's caption and size, and its controls in template and
// tab order.
void createOptionControls(QWidget* dialog);
