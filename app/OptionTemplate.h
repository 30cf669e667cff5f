#pragma once

#include <QString>

struct DialogTemplate;
class QWidget;

// The options dialog's window: its name, caption and size.
extern const DialogTemplate kOptionTemplate;

// The options dialog's controls in template and tab order.
void createOptionControls(QWidget* dialog);

// The reference row's title, and what its field shows without a file.
QString referenceGroupTitle();
QString noReferenceFileText();
