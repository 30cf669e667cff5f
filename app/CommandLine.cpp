#include "app/CommandLine.h"

#include "app/ArgumentFile.h"
#include "app/ArgumentScan.h"
#include "app/CopyFormatTable.h"
#include "app/QuotedColorText.h"
#include "app/Settings.h"
#include "copystr/ColorInput.h"
#include "res/Version.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace {

constexpr int kUsageError = 2;

// %1: the program's name; the manual keeps the project's.
const char kHelp[] =
    QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [OPTION]... [--] [COLOUR] [FILE]\n"
                                     "  or:  %1 --pick [--template N | --format TEMPLATE] [--no-copy]\n"
                                     "Mix an RGB colour and copy it as text, in a window of its own.\n"
                                     "\n"
                                     "Options:\n"
                                     "  -h, --help     Show this help and exit.\n"
                                     "  -v, --version  Show the version and exit.\n"
                                     "  --             End the options: a COLOUR or FILE that starts with '-'\n"
                                     "                 comes after it.\n"
                                     "  --pick         Pick a colour from the screen, without the window: print the\n"
                                     "                 selected template's text, copy it, add it to the history.\n"
                                     "  --template N   With --pick: use template N (1-5) instead.\n"
                                     "  --format TEMPLATE\n"
                                     "                 With --pick: use this template instead.\n"
                                     "  --no-copy      With --pick: leave the clipboard alone.\n"
                                     "Qt's own options, such as -platform NAME, -display NAME or -style NAME,\n"
                                     "are passed on to Qt.\n"
                                     "\n"
                                     "Arguments:\n"
                                     "  COLOUR         Start with this colour: #3399ff, rgb(51,153,255), red, or\n"
                                     "                 any text one of the templates makes.\n"
                                     "  FILE           Load this palette file, as Load does.\n"
                                     "A single argument is the FILE when a file of that name exists, else the COLOUR.\n"
                                     "\n"
                                     "Exit status:\n"
                                     "  0  the window was closed, a colour was picked, or the help or version shown;\n"
                                     "  1  no display could be opened, or the pick was cancelled or is not possible;\n"
                                     "  2  the command line cannot be read: one line on standard error says why.\n"
                                     "\n"
                                     "The help and the version need no display; the window and --pick need one.\n"
                                     "The whole manual: man huemix\n");
const char kEditAlone[] = QT_TRANSLATE_NOOP("CommandLine", "--edit takes the colour: no COLOUR or FILE beside it.");
const char kHelpEdit[] =
    QT_TRANSLATE_NOOP("CommandLine", "\n"
                                     "Editing a colour for another program:\n"
                                     "  --edit TEXT    Start with the colour of TEXT, any form COLOUR takes. Exit or\n"
                                     "                 Enter prints the colour in TEXT's own notation and exits 0;\n"
                                     "                 Escape or closing the window prints nothing and exits 1.\n"
                                     "                 The settings stay as they were, except the history.\n");
const char kTooMany[] = QT_TRANSLATE_NOOP(
    "CommandLine", "Too many arguments: at most a COLOUR and a FILE (quote a colour that has blanks).");
const char kNoColor[] = QT_TRANSLATE_NOOP("CommandLine", "No colour in \"%1\".");
const char kNoSuchFile[] = QT_TRANSLATE_NOOP("CommandLine", "No such file, and not a colour: \"%1\".");
// Ends every line on standard error, as GNU programs do; %1: the program's name.
const char kTryHelp[] = QT_TRANSLATE_NOOP("CommandLine", " Try '%1 --help'.");
const char kNoDisplay[] = QT_TRANSLATE_NOOP("CommandLine", "cannot open a display (%1).");
const char kNoDisplayNamed[] = QT_TRANSLATE_NOOP("CommandLine", "DISPLAY and WAYLAND_DISPLAY are not set");
const char kTriedPlatform[] = QT_TRANSLATE_NOOP("CommandLine", "the platform '%1'");
const char kTriedDisplay[] = QT_TRANSLATE_NOOP("CommandLine", "the display '%1'");
const char kTriedWayland[] = QT_TRANSLATE_NOOP("CommandLine", "the Wayland display '%1'");
const char kTried[] = QT_TRANSLATE_NOOP("CommandLine", "tried %1");

// %1: the text's start, quoted; %2: the template's number, 1-5.
const char kAmbiguousColor[] = QT_TRANSLATE_NOOP("CommandLine", "Template %2 reads \"%1\" in more than one way.");

QString programName() { return QCoreApplication::applicationName(); }

// --edit's paragraph goes before the last one, which names the manual.
QString helpText()
{
    QString help = commandLineText(kHelp).arg(programName());
    const qsizetype last = help.lastIndexOf(QLatin1String("\n\n"));
    if (last >= 0)
        help.insert(last + 1, commandLineText(kHelpEdit));
    return help;
}

// One line on standard error, after the program's name.
QString errorLine(const QString& text)
{
    return programName() + QStringLiteral(": ") + text + commandLineText(kTryHelp).arg(programName())
           + QLatin1Char('\n');
}

CommandLine finish(int status, const QString& text)
{
    CommandLine line;
    line.exitStatus = status;
    line.text = text;
    return line;
}

CommandLine usageError(const QString& text) { return finish(kUsageError, errorLine(text)); }

std::array<QString, 5> storedCopyFormats()
{
    std::array<QString, 5> templates;
    for (std::size_t i = 0; i < templates.size(); ++i)
        templates[i] = settings::GetProfileString(settings::kSectionMain, kCopyFormats[i].key);
    return templates;
}

// What Qt was to open: the platform and display given, else those the
// environment names.
QString noDisplayLine(const ArgumentScan& scan)
{
    const QByteArray platform = scan.platform.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : scan.platform;
    const QByteArray display = scan.display.isEmpty() ? qgetenv("DISPLAY") : scan.display;
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    QStringList tried;
    if (!platform.isEmpty())
        tried.append(commandLineText(kTriedPlatform).arg(shownArgument(platform)));
    if (!display.isEmpty())
        tried.append(commandLineText(kTriedDisplay).arg(shownArgument(display)));
    if (!wayland.isEmpty())
        tried.append(commandLineText(kTriedWayland).arg(shownArgument(wayland)));
    const QString why = tried.isEmpty() ? commandLineText(kNoDisplayNamed)
                                        : commandLineText(kTried).arg(tried.join(QStringLiteral(", ")));
    return errorLine(commandLineText(kNoDisplay).arg(why));
}

} // namespace

CommandLine readCommandLine(const QByteArrayList& arguments)
{
    const ArgumentScan scan = scanArguments(arguments);
    if (!scan.error.isEmpty())
        return usageError(scan.error);
    if (scan.ask == ArgumentScan::Ask::Help)
        return finish(0, helpText());
    if (scan.ask == ArgumentScan::Ask::Version)
        return finish(0, programName() + QStringLiteral(" " HUEMIX_VERSION "\n"));

    QByteArrayList positional = scan.positional;
    if (positional.size() > 2)
        return usageError(commandLineText(kTooMany));
    if (scan.edit && !positional.isEmpty())
        return usageError(commandLineText(kEditAlone));
    CommandLine line;
    line.qtArguments = scan.qtArguments;
    line.noDisplay = noDisplayLine(scan);
    if (scan.pick.pick || !scan.pick.companion.isEmpty()) {
        const PickReading pick =
            readPickArguments(scan.pick, !positional.isEmpty() || scan.edit, storedCopyFormats(),
                              settings::GetProfileInt(settings::kSectionMain, settings::kStringSelect));
        if (!pick.error.isEmpty())
            return usageError(pick.error);
        line.pick = pick.request;
        return line;
    }
    if (scan.edit) {
        line.start.editText = QString::fromLocal8Bit(*scan.edit);
        positional.append(*scan.edit);
    }
    // A single argument is the FILE when a file of that name exists.
    const bool single = positional.size() == 1;
    if (!scan.edit && (positional.size() == 2 || (single && argumentNamesFile(positional.front()))))
        line.start.paletteFile = pathOfArgument(positional.takeLast());
    if (positional.isEmpty())
        return line;
    // Only a colour needs the settings before the dialog reads them itself;
    // the stored colour is the current one that a coarse template's text keeps.
    const QString color = QString::fromLocal8Bit(positional.front());
    const huemix::Color stored(
        static_cast<std::uint32_t>(settings::GetProfileInt(settings::kSectionColor, settings::kRGB)));
    const huemix::ColorInput input = huemix::readColorInput(
        color, storedCopyFormats(), settings::GetProfileInt(settings::kSectionMain, settings::kStringSelect), stored);
    const QString quoted = quotedColorText(color);
    if (input.outcome == huemix::ColorInput::Outcome::Ambiguous)
        return usageError(commandLineText(kAmbiguousColor).arg(quoted).arg(input.ambiguousTemplate + 1));
    if (input.outcome != huemix::ColorInput::Outcome::Color)
        return usageError(commandLineText(single && !scan.edit ? kNoSuchFile : kNoColor).arg(quoted));
    line.start.color = input.color;
    return line;
}
