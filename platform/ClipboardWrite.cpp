#include "platform/ClipboardWrite.h"

#include "platform/MessageBox.h"

#include <QClipboard>
#include <QGuiApplication>

bool ClipboardWrite(QWidget* window, const std::function<QString()>& produceText)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        AfxMessageBox(QStringLiteral("Can't open clipboard"), window);
        return false;
    }
    clipboard->setText(produceText(), QClipboard::Clipboard);
    return true;
}
