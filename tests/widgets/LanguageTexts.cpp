#include "LanguageTexts.h"

#include "dialogkit/Dialog.h"
#include "dialogkit/FrameControl.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>

#include <algorithm>

namespace {

QString withoutAccelerator(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The accelerator's letter, lower case; none when the text has none.
QChar acceleratorOf(const QString& text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;
    }
    return QChar();
}

// Accelerators of the things one key press chooses among, used once each.
void checkAccelerators(const QStringList& texts, const QString& where, QStringList& faults)
{
    QString seen;
    for (const QString& text : texts) {
        const QChar key = acceleratorOf(text);
        if (key.isNull())
            continue;
        if (seen.contains(key))
            faults << QStringLiteral("%1: accelerator %2 twice (%3)").arg(where, key, text);
        seen += key;
    }
}

QStyle::SubElement contentsOf(const QAbstractButton* button)
{
    if (qobject_cast<const QCheckBox*>(button))
        return QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(button))
        return QStyle::SE_RadioButtonContents;
    return QStyle::SE_PushButtonContents;
}

// The text's ink within the part of the button the style gives the text, on
// our dialogs, whose controls have fixed places.
void checkFits(const QAbstractButton* button, QStringList& faults)
{
    if (button->text().isEmpty() || !qobject_cast<const CDialog*>(button->parentWidget()))
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room = button->style()->subElementRect(contentsOf(button), &option, button);
    const int ink = button->fontMetrics().boundingRect(withoutAccelerator(button->text())).width();
    if (ink > room.width())
        faults << QStringLiteral("%1: \"%2\" is %3 px wide in %4 px")
                      .arg(button->objectName(), button->text())
                      .arg(ink)
                      .arg(room.width());
}

// A label of our dialogs may grow to its text, but not over a control beside it.
void checkLabel(const QLabel* label, QStringList& faults)
{
    const QWidget* dialog = label->parentWidget();
    if (!qobject_cast<const CDialog*>(dialog) || label->text().isEmpty())
        return;
    if (!dialog->rect().contains(label->geometry()))
        faults << QStringLiteral("%1: \"%2\" leaves the window").arg(label->objectName(), label->text());
    const QList<QWidget*> siblings = dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* other : siblings) {
        if (other == label || qobject_cast<const FrameControl*>(other) || !other->isVisibleTo(dialog))
            continue;
        if (other->geometry().intersects(label->geometry()))
            faults << QStringLiteral("%1: \"%2\" runs into %3")
                          .arg(label->objectName(), label->text(), other->objectName());
    }
}

void checkFrame(const FrameControl* frame, QStringList& faults)
{
    const int needed = frame->fontMetrics().horizontalAdvance(frame->title()) + 16;
    if (!frame->title().isEmpty() && needed > frame->width())
        faults << QStringLiteral("%1: \"%2\" is wider than its frame").arg(frame->objectName(), frame->title());
}

QStringList actionTexts(const QWidget* widget)
{
    QStringList texts;
    for (const QAction* action : widget->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

void addMenus(QObject* object, WindowTexts& seen)
{
    if (auto* bar = qobject_cast<QMenuBar*>(object)) {
        const QStringList titles = actionTexts(bar);
        seen.texts << titles;
        checkAccelerators(titles, bar->objectName(), seen.faults);
    } else if (auto* menu = qobject_cast<QMenu*>(object);
               menu && !(menu->title().isEmpty() && qobject_cast<const QMenuBar*>(menu->parent()))) {
        // A menu bar's untitled menu is Qt's own overflow, repeating items shown elsewhere.
        const QStringList items = actionTexts(menu);
        seen.texts << items;
        checkAccelerators(items, menu->title(), seen.faults);
    }
}

void addControl(QObject* object, WindowTexts& seen)
{
    if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        seen.texts << button->text();
        checkFits(button, seen.faults);
    } else if (auto* label = qobject_cast<QLabel*>(object)) {
        seen.texts << label->text();
        checkLabel(label, seen.faults);
    } else if (auto* frame = qobject_cast<FrameControl*>(object)) {
        seen.texts << frame->title();
        checkFrame(frame, seen.faults);
    } else if (auto* types = qobject_cast<QComboBox*>(object);
               types && types->objectName() == QLatin1String("fileTypeCombo")) {
        for (int i = 0; i < types->count(); ++i)
            seen.texts << types->itemText(i);
    } else if (auto* view = qobject_cast<QPlainTextEdit*>(object)) {
        seen.texts << view->toPlainText();
    } else if (auto* tabs = qobject_cast<QTabBar*>(object)) {
        for (int i = 0; i < tabs->count(); ++i)
            seen.texts << tabs->tabText(i);
    }
}

} // namespace

WindowTexts windowTexts(QWidget* window)
{
    WindowTexts seen;
    seen.texts << window->windowTitle();
    addMenus(window, seen);
    QStringList buttons;
    const QList<QObject*> children = window->findChildren<QObject*>();
    for (QObject* child : children) {
        addControl(child, seen);
        addMenus(child, seen);
        auto* button = qobject_cast<QAbstractButton*>(child);
        if (button && button->isVisibleTo(window) && button->window() == window)
            buttons << button->text();
    }
    checkAccelerators(buttons, window->objectName(), seen.faults);
    seen.texts.removeAll(QString());
    std::sort(seen.texts.begin(), seen.texts.end());
    return seen;
}

bool hasCjk(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xAC00 && u <= 0xD7AF) || (u >= 0xF900 && u <= 0xFAFF)
               || (u >= 0xFF00 && u <= 0xFFEF);
    });
}

bool hasKana(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x3040 && u <= 0x30FF) || (u >= 0xFF66 && u <= 0xFF9F);
    });
}
