#include "dialogkit/ClipboardWrite.h"

#include "desktop/Platform.h"
#include "dialogkit/MessageBox.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

namespace {

constexpr char kCannotOpen[] = QT_TRANSLATE_NOOP("ClipboardWrite", "Can't open clipboard");

// On X11 and Wayland only the owner of the selection is handed back its own
// data, and asking means asking the display server, so a takeover that the
// server refused (another program took the selection after our last event)
// shows here. Windows and macOS hand back a copy but report ownership.
bool holds(QClipboard* clipboard, const QMimeData* data)
{
    if (clipboardReportsOwnership())
        return clipboard->ownsClipboard();
    return clipboard->mimeData(QClipboard::Clipboard) == data;
}

// Opening takes the selection with nothing on it yet; no one can ask for it
// before the text is placed, since no event is handled in between.
bool openClipboard(QClipboard* clipboard)
{
    if (!clipboard)
        return false;
    auto* claim = new QMimeData;
    clipboard->setMimeData(claim, QClipboard::Clipboard);
    return holds(clipboard, claim);
}

} // namespace

bool ClipboardWrite(QWidget* window, const std::function<QString()>& produceText)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!openClipboard(clipboard)) {
        AfxMessageBox(QCoreApplication::translate("ClipboardWrite", kCannotOpen), window);
        return false;
    }
    auto* text = new QMimeData;
    // Offered as UTF-8 text (text/plain;charset=utf-8 and UTF8_STRING on X11).
    text->setText(produceText());
    clipboard->setMimeData(text, QClipboard::Clipboard);
    return true;
}
