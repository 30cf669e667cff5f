#include "LanguageTexts.h"

#include "dialogkit/Dialog.h"
#include "dialogkit/FrameControl.h"
#include "language/Translations.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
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

// A shown button a layout places, which a scroll area or a fixed size may
// squeeze; a hidden page is not laid out yet.
bool laidOut(const QAbstractButton* button)
{
    const QWidget* parent = button->parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(button) >= 0
           && button->isVisibleTo(button->window());
}

// The text's ink within the part of the button the style gives the text, on
// our dialogs, whose controls have fixed places, and in layouts.
void checkFits(const QAbstractButton* button, QStringList& faults)
{
    if (button->text().isEmpty() || !(qobject_cast<const CDialog*>(button->parentWidget()) || laidOut(button)))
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

// The ink of a push button's text as its style draws it in its contents,
// painted alone on a clear image of the button's size grown by `taller`.
QRect pushButtonInk(const QPushButton* button, int taller)
{
    QImage image(button->width(), button->height() + taller, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = image.rect();
    option.text = button->text();
    option.rect = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    QPainter painter(&image);
    button->style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, button);
    painter.end();
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// A push button's text whole in its height, under a translation with
// templates of its own (the original's buttons are a line of its font high).
void checkPushButtonHeight(const QPushButton* button, QStringList& faults)
{
    const QString translation = huemix::installedTranslation();
    if (button->text().isEmpty() || translation.isEmpty() || translation == QLatin1String("ja")
        || translation == QLatin1String("en"))
        return;
    const QRect ink = pushButtonInk(button, 0);
    const QRect whole = pushButtonInk(button, 60);
    if (ink.height() != whole.height())
        faults << QStringLiteral("%1: \"%2\" cut: %3 px high of %4 in its %5 px button")
                      .arg(button->objectName(), button->text())
                      .arg(ink.height())
                      .arg(whole.height())
                      .arg(button->height());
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

// What differs from the control's face from column `left` on: the text
// (right of a check box's or radio button's indicator), edges.
QRect inkBox(const QImage& image, QRgb face, int left = 0)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = left; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) != 0 && (pixel & 0xffffff) != (face & 0xffffff))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Where a check box's or radio button's text starts; 0 for a label.
int textLeft(const QWidget* control)
{
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (!button)
        return 0;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(contentsOf(button), &option, button).left();
}

// Grown by room to spare (only downwards for a text that wraps), the
// control shows ink as wide as in its box, moved at most. A control that
// paints a face of its own (a sample on a colour) is its own ink.
void checkInk(QWidget* control, const QString& text, QStringList& faults)
{
    if (text.isEmpty() || control->size().isEmpty() || !control->isVisibleTo(control->window()))
        return;
    const auto* label = qobject_cast<const QLabel*>(control);
    const QRgb face = control->palette().color(control->backgroundRole()).rgb();
    const QRect place = control->geometry();
    const QImage shown = control->grab().toImage();
    if ((shown.pixel(0, 0) & 0xffffff) != (face & 0xffffff))
        return;
    const int left = textLeft(control);
    const QRect ink = inkBox(shown, face, left);
    control->resize(place.width() + (label && label->wordWrap() ? 0 : 400), place.height() + 60);
    const QRect whole = inkBox(control->grab().toImage(), face, left);
    control->setGeometry(place);
    // The original's boxes are a line of its font high, lower than ours:
    // there the descenders may touch the edge, and only the translations
    // with templates of their own are held to the whole height.
    const QString translation = huemix::installedTranslation();
    const bool ownTemplates =
        !translation.isEmpty() && translation != QLatin1String("ja") && translation != QLatin1String("en");
    if (ink.width() != whole.width() || (ownTemplates && ink.height() != whole.height()))
        faults << QStringLiteral("%1: \"%2\" cut: %3x%4 px of %5x%6 shown in its %7x%8 box")
                      .arg(control->objectName(), text)
                      .arg(ink.width())
                      .arg(ink.height())
                      .arg(whole.width())
                      .arg(whole.height())
                      .arg(place.width())
                      .arg(place.height());
    // The original's narrow boxes may condense its texts; a translation
    // with templates of its own gives its words their whole width.
    const int stretch = control->font().stretch();
    if (label && ownTemplates && stretch != 0 && stretch != 100)
        faults << QStringLiteral("%1: \"%2\" condensed to %3%").arg(control->objectName(), text).arg(stretch);
}

// Under a translation with templates of its own, a dialog's title whole in
// its title bar: the window's width less what a window manager's frame
// takes beside the title holds the title in the frame's face. Openbox's
// stock frame, under the end-to-end tests, draws an icon and three buttons
// there, 108 px, and the title in bold "sans" of 8 points (11 px at 96 dpi).
void checkTitle(const QWidget* window, QStringList& faults)
{
    constexpr int kBesideTheTitle = 120;
    const QString translation = huemix::installedTranslation();
    if (!qobject_cast<const CDialog*>(window) || translation.isEmpty() || translation == QLatin1String("ja")
        || translation == QLatin1String("en"))
        return;
    QFont bold(QStringLiteral("DejaVu Sans"));
    bold.setPixelSize(11);
    bold.setBold(true);
    const int wide = QFontMetrics(bold).horizontalAdvance(window->windowTitle());
    if (wide > window->width() - kBesideTheTitle)
        faults << QStringLiteral("title \"%1\" is %2 px wide in a %3 px window")
                      .arg(window->windowTitle())
                      .arg(wide)
                      .arg(window->width());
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
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
            checkInk(button, button->text(), seen.faults);
        else if (auto* push = qobject_cast<QPushButton*>(button))
            checkPushButtonHeight(push, seen.faults);
    } else if (auto* label = qobject_cast<QLabel*>(object)) {
        seen.texts << label->text();
        checkLabel(label, seen.faults);
        checkInk(label, label->text(), seen.faults);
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
    seen.picture = window->grab().toImage();
    seen.texts << window->windowTitle();
    checkTitle(window, seen.faults);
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
