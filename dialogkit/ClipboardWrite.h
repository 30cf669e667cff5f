#pragma once

#include <QString>

#include <functional>

class QWidget;

// Puts a text on the system clipboard (the CLIPBOARD selection on X11) in
// three steps: take the clipboard, let the caller produce the text, place it.
// When the clipboard cannot be had, "Can't open clipboard" is shown, the text
// is never produced and the clipboard keeps what it held. True when placed.
bool ClipboardWrite(QWidget* window, const std::function<QString()>& produceText);
