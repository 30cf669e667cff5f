#include "dialogkit/ControlAccessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSlider>
#include <QTextLayout>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr const char* kGuardedProperty = "guardedAccessible";
constexpr const char* kQuietDescriptionProperty = "quietAccessibleDescription";

// Offsets and lengths as wide integers: a client may send any int.
qsizetype clampedTo(qsizetype offset, qsizetype size) { return std::clamp<qsizetype>(offset, 0, size); }

int intLength(qsizetype start, qsizetype end)
{
    return int(std::clamp<qsizetype>(end - start, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The calls are those of Qt's line edit interface; only the edits of the
// text take their offsets within it.
class EditAccessible final : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit EditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QString text(QAccessible::Text t) const override
    {
        QString str;
        if (t == QAccessible::Value)
            str = edit()->displayText();
        if (str.isEmpty())
            str = QAccessibleWidget::text(t);
        if (str.isEmpty() && t == QAccessible::Description)
            str = edit()->placeholderText();
        return str;
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        QString newText = text;
        if (const QValidator* validator = edit()->validator()) {
            int pos = 0;
            if (validator->validate(newText, pos) != QValidator::Acceptable)
                return;
        }
        edit()->setText(newText);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        if (edit()->isReadOnly())
            state.readOnly = true;
        if (edit()->echoMode() != QLineEdit::Normal)
            state.passwordEdit = true;
        state.selectableText = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0)
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = *startOffset + int(edit()->selectedText().size());
    }

    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, intLength(startOffset, endOffset));
    }

    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset || edit()->echoMode() != QLineEdit::Normal)
            return QString();
        return edit()->text().mid(startOffset, qsizetype(endOffset) - startOffset);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override
    {
        if (!showsText(startOffset, endOffset))
            return QString();
        return QAccessibleTextInterface::textBeforeOffset(atCursor(offset), boundaryType, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override
    {
        if (!showsText(startOffset, endOffset))
            return QString();
        return QAccessibleTextInterface::textAfterOffset(atCursor(offset), boundaryType, startOffset, endOffset);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override
    {
        if (!showsText(startOffset, endOffset))
            return QString();
        offset = atCursor(offset);
        // Qt's search for the word or sentence at the end of the text never
        // ends: the last one is the one there.
        const int count = characterCount();
        if ((offset == -1 || offset == count) && count > 0
            && (boundaryType == QAccessible::WordBoundary || boundaryType == QAccessible::SentenceBoundary))
            offset = count - 1;
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    }

    int characterCount() const override { return int(edit()->text().size()); }

    // Where the edit's own layout puts the character, as Qt's interface
    // gives it: the layout's x, the top text margin, not scrolled.
    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return QRect();
        const QString ch = text(offset, offset + 1);
        if (ch.isEmpty())
            return QRect();
        const QFontMetrics metrics(edit()->font());
        QRect box(int(layoutX(offset)), edit()->textMargins().top(), metrics.horizontalAdvance(ch), metrics.height());
        box.moveTo(edit()->mapToGlobal(box.topLeft()));
        return box;
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }

    void deleteText(int startOffset, int endOffset) override
    {
        const QString old = edit()->text();
        const qsizetype start = clampedTo(startOffset, old.size());
        edit()->setText(QString(old).remove(start, clampedTo(endOffset, old.size()) - start));
    }

    void insertText(int offset, const QString& text) override
    {
        const QString old = edit()->text();
        edit()->setText(QString(old).insert(clampedTo(offset, old.size()), text));
    }

    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        const QString old = edit()->text();
        const qsizetype start = clampedTo(startOffset, old.size());
        edit()->setText(QString(old).replace(start, clampedTo(endOffset, old.size()) - start, text));
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    // A hidden text has no words to read: the offsets say so.
    bool showsText(int* startOffset, int* endOffset) const
    {
        if (edit()->echoMode() == QLineEdit::Normal)
            return true;
        *startOffset = *endOffset = -1;
        return false;
    }

    int atCursor(int offset) const { return offset == -2 ? cursorPosition() : offset; }

    // The edit lays its text out on one line, control characters as spaces.
    qreal layoutX(int offset) const
    {
        QString shown = edit()->displayText();
        for (QChar& c : shown) {
            if ((c.unicode() < 0x20 && c != QChar::Tabulation) || c == QChar::LineSeparator
                || c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter)
                c = QChar(0x20);
        }
        QTextLayout layout(shown, edit()->font());
        QTextOption option = layout.textOption();
        option.setTextDirection(edit()->layoutDirection());
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        return line.cursorToX(offset);
    }
};

// Qt's slider interface, with the value a client sets kept to the range:
// a double beyond int, +inf among them, no longer wraps to 0; NaN is refused.
class TrackbarAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TrackbarAccessible(QSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider)
    {
        addControllingSignal(QStringLiteral("valueChanged(int)"));
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(slider()->value());
        const QVariant quiet = slider()->property(kQuietDescriptionProperty);
        if (t == QAccessible::Description && quiet.isValid())
            return quiet.toString();
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QVariant currentValue() const override { return slider()->value(); }

    void setCurrentValue(const QVariant& value) override
    {
        bool isNumber = false;
        const double wanted = value.toDouble(&isNumber);
        if (!isNumber || std::isnan(wanted))
            return;
        slider()->setValue(qRound(std::clamp(wanted, double(slider()->minimum()), double(slider()->maximum()))));
    }

    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

private:
    QSlider* slider() const { return static_cast<QSlider*>(widget()); }
};

QAccessibleInterface* controlFactory(const QString&, QObject* object)
{
    if (!object || !object->property(kGuardedProperty).toBool())
        return nullptr;
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return new EditAccessible(edit);
    if (auto* slider = qobject_cast<QSlider*>(object))
        return new TrackbarAccessible(slider);
    return nullptr;
}

} // namespace

void guardControlAccessibility(QWidget* control)
{
    static const bool installed = [] {
        QAccessible::installFactory(controlFactory);
        return true;
    }();
    Q_UNUSED(installed);
    control->setProperty(kGuardedProperty, true);
}

void setQuietDescription(QWidget* control, const QString& description)
{
    control->setProperty(kQuietDescriptionProperty, description);
}
