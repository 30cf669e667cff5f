#pragma once

#include "app/PickArguments.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// The words of a command line sorted out before any application object
// exists. Qt's own options (-platform NAME, -display NAME, -style NAME, ...)
// are recognised and left to Qt; the program's own are read as long options
// only, with one dash or two (-hv is no option); "--" ends the options.
struct ArgumentScan {
    enum class Ask { Window, Help, Version };
    Ask ask = Ask::Window;
    QString error;          // why the words cannot be read, empty when they can
    QList<int> qtArguments; // where Qt's options and their values stand
    QByteArrayList positional;
    // The values given to Qt for the platform and the display, if any.
    QByteArray platform;
    QByteArray display;
    PickArguments pick;
    // --edit TEXT: the text whose colour is edited, as given.
    std::optional<QByteArray> edit;
};

// Reads arguments[1] on; arguments[0] is the program's name. The first
// help, version or fault ends the reading.
ArgumentScan scanArguments(const QByteArrayList& arguments);

// A text of the command line's, translated in CommandLine's context.
QString commandLineText(const char* text);

// An argument as the command line's messages quote it: control characters escaped.
QString shownArgument(QByteArrayView argument);
