#pragma once

#include <QString>

#include <functional>

class QWidget;

// Puts a text on the system clipboard. The text is produced only once the
// clipboard is had; when it cannot be had, "Can't open clipboard" is shown
// and nothing else happens.
bool ClipboardWrite(QWidget* window, const std::function<QString()>& produceText);
