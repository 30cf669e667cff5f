/*
 * Gives a plain text edit CR LF text: the document keeps each line break as one character, widened
 * only when the text is read.
 */
#include "dialogkit/MultiLineEdit.h"

#include <QKeyEvent>
#include <QTextCursor>

MultiLineEdit::MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QString MultiLineEdit::GetWindowText() const { return toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")); }

void MultiLineEdit::SetWindowText(const QString& text)
{
    // The document turns CR LF into block breaks; GetWindowText puts them back.
    setPlainText(text);
}

// Positions count the document's characters, where a break is one: after "a" and a line break, "b"
// starts at 2, though GetWindowText has it at 3.
void MultiLineEdit::SetSel(int start, int end)
{
    QTextCursor cursor(document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void MultiLineEdit::ScrollCaret() { ensureCursorVisible(); }

void MultiLineEdit::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Accepted although nothing is done, since an ignored key event would go on to the parent.
    if (enter && isReadOnly()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
