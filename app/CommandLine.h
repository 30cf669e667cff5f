#pragma once

#include "app/PickArguments.h"
#include "mixer/Color.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>

#include <optional>

// What the program opens with, from `huemix [COLOUR] [FILE]`.
struct StartRequest {
    std::optional<huemix::Color> color;
    QString paletteFile; // none when empty
    // --edit: the text whose colour is edited, and the templates and choice
    // it was read with, to write the result in its notation.
    std::optional<QString> editText;
};

// The command line as read: what to start with, or a text to print and the
// status to end with at once (0: the text goes to standard output, else to
// standard error).
struct CommandLine {
    std::optional<int> exitStatus;
    QString text;
    StartRequest start;
    // `huemix --pick`: one pick from the screen instead of the window.
    std::optional<PickRequest> pick;
    // Where Qt's own options and their values stand among the arguments:
    // what the application object is given besides the program's name.
    QList<int> qtArguments;
    // The line for standard error when no display opens for the window.
    QString noDisplay;
};

// Reads the program's arguments, its name first, as the bytes it was given,
// before any application object or display exists. A COLOUR is read with
// the five templates the settings hold.
CommandLine readCommandLine(const QByteArrayList& arguments);
