#include "WindowActions.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

bool clickButton(QWidget* window, const char* name)
{
    auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
    return button;
}

} // namespace

bool closeWith(QWidget* window, Closer how)
{
    switch (how) {
    case Closer::OkButton:
        return clickButton(window, "IDOK");
    case Closer::CancelButton:
        return clickButton(window, "IDCANCEL");
    case Closer::EnterKey:
        return pressKey(window, Qt::Key_Return);
    case Closer::EscapeKey:
        return pressKey(window, Qt::Key_Escape);
    case Closer::ExitCommand:
        if (auto* command = window->findChild<QAction*>(QStringLiteral("IDOK"))) {
            command->trigger();
            return true;
        }
        return false;
    case Closer::CloseBox:
        window->close();
        return true;
    }
    return false;
}

bool pressKey(QWidget* window, Qt::Key key)
{
    const bool focused = QTest::qWaitFor([window] {
        const QWidget* focus = QApplication::focusWidget();
        return focus && focus->window() == window;
    });
    if (focused)
        QTest::keyClick(QApplication::focusWidget(), key);
    return focused;
}
