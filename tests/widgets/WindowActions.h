#pragma once

#include <QMetaType>
#include <QWidget>

// The ways a user ends a window; each window offers some of them.
enum class Closer { OkButton, CancelButton, EnterKey, EscapeKey, ExitCommand, CloseBox };
Q_DECLARE_METATYPE(Closer)

// Ends the window as the user would: a click on its IDOK or IDCANCEL button,
// a key on the focus once the focus is in the window, its IDOK menu command,
// or its close box. False when there was nothing to act on.
bool closeWith(QWidget* window, Closer how);

// Presses a key on the focus widget once the focus is in the window; false
// when it never gets there.
bool pressKey(QWidget* window, Qt::Key key);
