#include "app/ArgumentScan.h"

#include "app/QuotedColorText.h"

#include <QByteArrayView>
#include <QCoreApplication>

namespace {

// How a Qt option takes its value: none, the next argument, or also joined
// to its name as NAME=VALUE.
enum class Value { None, Next, NextOrJoined };

struct QtOption {
    const char* name;
    Value value;
};

// The options QCoreApplication, QGuiApplication, QApplication and the X11
// platform take out of the arguments, with one dash or two.
// clang-format off
constexpr QtOption kQtOptions[] = {
    {"platform", Value::Next},
    {"platformpluginpath", Value::Next},
    {"platformtheme", Value::Next},
    {"plugin", Value::Next},
    {"qwindowgeometry", Value::Next},
    {"qwindowicon", Value::Next},
    {"qwindowtitle", Value::Next},
    {"session", Value::Next},
    {"style", Value::NextOrJoined},
    {"stylesheet", Value::NextOrJoined},
    {"qmljsdebugger", Value::NextOrJoined},
    {"reverse", Value::None},
    {"testability", Value::None},
    {"widgetcount", Value::None},
    {"display", Value::Next},
    {"name", Value::Next},
    {"visual", Value::Next},
    {"geometry", Value::Next},
    {"title", Value::Next},
    {"icon", Value::Next},
    {"nograb", Value::None},
    {"dograb", Value::None},
};
// clang-format on

// The program's own, each by its two names.
struct OwnOption {
    const char* name;
    const char* shortName;
    ArgumentScan::Ask ask;
};

constexpr OwnOption kOwnOptions[] = {
    {"help", "h", ArgumentScan::Ask::Help},
    {"version", "v", ArgumentScan::Ask::Version},
};

const char kUnknownOption[] =
    QT_TRANSLATE_NOOP("CommandLine", "Unknown option '%1' (a COLOUR or FILE that starts with '-' goes after '--').");
const char kUnexpectedValue[] = QT_TRANSLATE_NOOP("CommandLine", "Unexpected value after '%1'.");
const char kMissingValue[] = QT_TRANSLATE_NOOP("CommandLine", "Option '%1' needs a value.");
const char kOwnOptionAsValue[] =
    QT_TRANSLATE_NOOP("CommandLine", "--help and --version cannot be the value of a Qt option.");

// An option word: one dash or two, a name, and perhaps "=VALUE".
struct Word {
    QByteArrayView typed; // as given, without "=VALUE"
    QByteArrayView name;
    bool joined = false;
};

Word wordOf(QByteArrayView argument)
{
    Word word;
    const qsizetype equals = argument.indexOf('=');
    word.joined = equals >= 0;
    word.typed = word.joined ? argument.first(equals) : argument;
    word.name = word.typed.sliced(word.typed.startsWith("--") ? 2 : 1);
    return word;
}

const QtOption* qtOption(QByteArrayView name)
{
    for (const QtOption& option : kQtOptions) {
        if (name == option.name)
            return &option;
    }
    return nullptr;
}

const OwnOption* ownOption(QByteArrayView name)
{
    for (const OwnOption& option : kOwnOptions) {
        if (name == option.name || name == option.shortName)
            return &option;
    }
    return nullptr;
}

bool isOwnOption(QByteArrayView argument)
{
    return argument.startsWith('-') && argument.size() > 1 && ownOption(wordOf(argument).name);
}

// A Qt option and its value; returns how many arguments it took, 0 on a fault.
int takeQtOption(const QtOption& option, const Word& word, const QByteArrayList& arguments, int at, ArgumentScan& scan)
{
    if (word.joined) {
        if (option.value != Value::NextOrJoined) {
            scan.error = commandLineText(kUnknownOption).arg(shownArgument(arguments[at]));
            return 0;
        }
        scan.qtArguments.append(at);
        return 1;
    }
    scan.qtArguments.append(at);
    if (option.value == Value::None)
        return 1;
    if (at + 1 >= arguments.size()) {
        scan.error = commandLineText(kMissingValue).arg(shownArgument(word.typed));
        return 0;
    }
    // "-platform --help" forgot the platform rather than asking for a
    // platform named --help.
    const QByteArray& value = arguments[at + 1];
    if (isOwnOption(value)) {
        scan.error = commandLineText(kOwnOptionAsValue);
        return 0;
    }
    scan.qtArguments.append(at + 1);
    if (word.name == "platform")
        scan.platform = value;
    else if (word.name == "display")
        scan.display = value;
    return 2;
}

// An option's value, as a Qt option takes its value: the next argument, or
// joined as NAME=VALUE. Returns how many arguments it took, 0 on a fault.
int takeValue(const Word& word, const QByteArrayList& arguments, int at, ArgumentScan& scan, QByteArray& value)
{
    if (word.joined) {
        value = arguments[at].sliced(word.typed.size() + 1);
        return 1;
    }
    if (at + 1 >= arguments.size()) {
        scan.error = commandLineText(kMissingValue).arg(shownArgument(word.typed));
        return 0;
    }
    value = arguments[at + 1];
    return 2;
}

// One of the pick's options (PickArguments.h).
int takePickOption(PickOptionKind kind, const Word& word, const QByteArrayList& arguments, int at, ArgumentScan& scan)
{
    if (kind == PickOptionKind::Flag) {
        if (word.joined) {
            scan.error = commandLineText(kUnexpectedValue).arg(shownArgument(word.typed));
            return 0;
        }
        setPickOption(scan.pick, word.name, word.typed, QByteArray());
        return 1;
    }
    QByteArray value;
    const int taken = takeValue(word, arguments, at, scan, value);
    if (taken > 0)
        setPickOption(scan.pick, word.name, word.typed, value);
    return taken;
}

// --edit TEXT or --edit=TEXT.
int takeEdit(const Word& word, const QByteArrayList& arguments, int at, ArgumentScan& scan)
{
    QByteArray value;
    const int taken = takeValue(word, arguments, at, scan, value);
    if (taken > 0)
        scan.edit = value;
    return taken;
}

// One option word; returns how many arguments it took, 0 when it ends the reading.
int takeOption(const QByteArrayList& arguments, int at, ArgumentScan& scan)
{
    const Word word = wordOf(arguments[at]);
    if (word.name == "edit")
        return takeEdit(word, arguments, at, scan);
    if (const OwnOption* own = ownOption(word.name)) {
        if (word.joined)
            scan.error = commandLineText(kUnexpectedValue).arg(shownArgument(word.typed));
        else
            scan.ask = own->ask;
        return 0;
    }
    if (const PickOptionKind kind = pickOptionKind(word.name); kind != PickOptionKind::None)
        return takePickOption(kind, word, arguments, at, scan);
    if (const QtOption* option = qtOption(word.name))
        return takeQtOption(*option, word, arguments, at, scan);
    scan.error = commandLineText(kUnknownOption).arg(shownArgument(arguments[at]));
    return 0;
}

} // namespace

QString commandLineText(const char* text) { return QCoreApplication::translate("CommandLine", text); }

QString shownArgument(QByteArrayView argument) { return escapedControls(QString::fromLocal8Bit(argument)); }

ArgumentScan scanArguments(const QByteArrayList& arguments)
{
    ArgumentScan scan;
    bool options = true;
    for (int at = 1; at < arguments.size();) {
        const QByteArray& argument = arguments[at];
        if (options && argument == "--") {
            options = false;
            ++at;
        } else if (options && argument.startsWith('-') && argument.size() > 1) {
            const int taken = takeOption(arguments, at, scan);
            if (taken == 0)
                return scan;
            at += taken;
        } else {
            scan.positional.append(argument);
            ++at;
        }
    }
    return scan;
}
