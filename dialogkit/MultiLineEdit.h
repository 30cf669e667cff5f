#pragma once

#include <QPlainTextEdit>

// A multi-line edit as dialog templates know it: lines wrap at its width, a
// vertical scroll bar, CR LF line breaks in its text, and it takes Enter for
// itself, so Enter never reaches the dialog (read-only, it then does nothing).
class MultiLineEdit final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineEdit(QWidget* parent = nullptr);

    // The whole text, lines ending in CR LF.
    QString GetWindowText() const;
    void SetWindowText(const QString& text);

    // Selects from start to end; start equal to end leaves the caret there.
    void SetSel(int start, int end);
    void ScrollCaret();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
