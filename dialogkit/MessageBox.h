#pragma once

#include <QString>

class QWidget;

// A modal message with only an OK button and no icon, captioned with the
// application name, its text shown as plain text. Owned by the active window
// so it stays on top of it.
void AfxMessageBox(const QString& text, QWidget* owner = nullptr);
