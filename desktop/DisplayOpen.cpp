#include "desktop/DisplayOpen.h"

#include "desktop/Log.h"

#include <QApplication>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// The state of the one opening, for the message handler, which takes no
// argument of ours.
struct Opening {
    QtMessageHandler previous = nullptr;
    QList<HeldMessage> held;
    QByteArray failure;
};

Opening* g_opening = nullptr;

void putBack(const Opening& opening)
{
    qInstallMessageHandler(opening.previous);
    for (const HeldMessage& message : opening.held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

// Qt's fatal message while opening is that no platform could start.
[[noreturn]] void endWithoutDisplay(const Opening& opening, const QString& fatal)
{
    qInstallMessageHandler(opening.previous);
    for (const HeldMessage& message : opening.held)
        qCWarning(lcDesktop, "%s: %ls", message.category.constData(), qUtf16Printable(message.text));
    qCWarning(lcDesktop, "%ls", qUtf16Printable(fatal));
    std::fputs(opening.failure.constData(), stderr);
    std::fflush(stderr);
    // Nothing half made may run its destructors.
    std::_Exit(1);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        endWithoutDisplay(*g_opening, text);
    g_opening->held.append({type, QByteArray(context.category), text});
}

} // namespace

std::unique_ptr<QApplication> openDisplay(int& argc, char** argv, const QByteArray& failure)
{
    Opening opening;
    opening.failure = failure;
    g_opening = &opening;
    opening.previous = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    putBack(opening);
    g_opening = nullptr;
    return application;
}
