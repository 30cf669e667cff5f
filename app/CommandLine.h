#pragma once

#include "platform/ColorRef.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the program opens with, from `huemix [COLOUR] [FILE]`.
struct StartRequest {
    std::optional<COLORREF> colour;
    QString paletteFile; // none when empty
};

// The command line as read: what to start with, or a text to print and the
// status to end with at once (0: the text goes to standard output, else to
// standard error).
struct CommandLine {
    std::optional<int> exitStatus;
    QString text;
    StartRequest start;
};

// Reads the arguments as QApplication leaves them, its own options taken
// out. A COLOUR is read with the five templates the settings hold.
CommandLine readCommandLine(const QStringList& arguments);

// Ends with one line on standard error, after the program's name, and status 2.
CommandLine usageError(const QString& text);

// Whether the raw arguments ask for the help or the version, which are
// printed without a display.
bool asksOnlyForText(int argc, char* argv[]);
