#include "TestFiles.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The built program's command line, run as a process: the runs that end
// before any window, with their output, exit status and untouched settings,
// alike with a display and without one. The runs that open the window are
// tests/e2e/command-line.sh.
class TestCommandLine final : public QObject {
    Q_OBJECT
private slots:
    void endsBeforeAnyWindow_data();
    void endsBeforeAnyWindow();
};

namespace {

// Where the program runs: a bare terminal (no display, no platform chosen),
// or Qt's offscreen platform.
enum class Screen { None, Offscreen };

// The usual sections, the end of the options among them.
const QString kHelp = QStringLiteral("Usage: huemix \\[OPTION\\]\\.\\.\\. \\[--\\] \\[COLOUR\\] \\[FILE\\]\n"
                                     "(.+\n)+\n"
                                     "Options:\n"
                                     "  -h, --help +[^\n]+\n"
                                     "  -v, --version +[^\n]+\n"
                                     "  -- +End the options[^\n]+\n"
                                     "(.+\n)+\n"
                                     "Arguments:\n"
                                     "  COLOUR +[^\n]+\n"
                                     "(.+\n)*"
                                     "  FILE +[^\n]+\n"
                                     "(.+\n)*\n"
                                     "Exit status:\n"
                                     "  0 [^\n]+\n"
                                     "  1 [^\n]+\n"
                                     "  2 [^\n]+\n\n"
                                     "Editing a colour for another program:\n"
                                     "  --edit TEXT +[^\n]+\n"
                                     "(.+\n)*\n"
                                     "(.+\n)*"
                                     "[^\n]*man huemix\n");
const QString kVersion = QStringLiteral("huemix 1\\.21\n");
// Every line on standard error ends so.
const QString kTry = QStringLiteral(" Try 'huemix --help'.\n");

QString unknownOption(const QString& typed)
{
    return "huemix: Unknown option '" + typed + "' (a COLOUR or FILE that starts with '-' goes after '--')." + kTry;
}

QProcessEnvironment environmentFor(Screen screen, const QTemporaryDir& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (screen == Screen::Offscreen)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    return environment;
}

enum class Where { Both, NoDisplay };

// A row run without a display, and also offscreen unless it needs none.
void addRun(const char* name, const QStringList& arguments, Where where, const QByteArray& settings, int status,
            const QString& output, const QString& error)
{
    QTest::addRow("%s, no display", name) << arguments << Screen::None << settings << status << output << error;
    if (where == Where::Both)
        QTest::addRow("%s, offscreen", name) << arguments << Screen::Offscreen << settings << status << output << error;
}

void addRun(const char* name, const QStringList& arguments, int status, const QString& output, const QString& error)
{
    addRun(name, arguments, Where::Both, QByteArray(), status, output, error);
}

} // namespace

Q_DECLARE_METATYPE(Screen)

void TestCommandLine::endsBeforeAnyWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QByteArray>("settings"); // the settings file before the run, if any
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output"); // a pattern for the whole of standard output
    QTest::addColumn<QString>("error");  // the whole of standard error

    const QString nothing;
    const QString longText = QStringLiteral("not\r\na colour ") + QString(100, QLatin1Char('x'));
    const QString ownAsValue = "huemix: --help and --version cannot be the value of a Qt option." + kTry;
    // The help and the version.
    addRun("--version", {"--version"}, 0, kVersion, "");
    addRun("-v", {"-v"}, 0, kVersion, "");
    addRun("-version, a long option with one dash", {"-version"}, 0, kVersion, "");
    addRun("--help", {"--help"}, 0, kHelp, "");
    addRun("-h", {"-h"}, 0, kHelp, "");
    addRun("--help before a bad colour", {"--help", "#zz"}, 0, kHelp, "");
    addRun("--version, settings there", {"--version"}, Where::Both, "[Color]\nRGB=255\n", 0, kVersion, "");
    // Qt's own options are left to Qt, with their values.
    addRun("--version after Qt's own option", {"-platform", "offscreen", "--version"}, 0, kVersion, "");
    addRun("--help after -display", {"-display", ":77", "--help"}, 0, kHelp, "");
    addRun("--help after a Qt option with two dashes", {"--platform", "offscreen", "--help"}, 0, kHelp, "");
    addRun("--version after -style=NAME", {"-style=fusion", "-reverse", "--version"}, 0, kVersion, "");
    // Options read as long options only.
    addRun("short options run together", {"-hv"}, 2, nothing, unknownOption("-hv"));
    addRun("a colour that starts with '-'", {"-51-153-255"}, 2, nothing, unknownOption("-51-153-255"));
    addRun("unknown option", {"--bogus"}, 2, nothing, unknownOption("--bogus"));
    addRun("unknown option after Qt's own", {"-platform", "offscreen", "-x"}, 2, nothing, unknownOption("-x"));
    addRun("a Qt option that takes no joined value", {"-platform=xcb"}, 2, nothing, unknownOption("-platform=xcb"));
    addRun("--help with a value", {"--help=yes"}, 2, nothing, "huemix: Unexpected value after '--help'." + kTry);
    addRun("--version with a value", {"--version=2"}, 2, nothing, "huemix: Unexpected value after '--version'." + kTry);
    addRun("--help taken by a Qt option", {"-qwindowtitle", "--help"}, 2, nothing, ownAsValue);
    addRun("-platform --help", {"-platform", "--help"}, 2, nothing, ownAsValue);
    addRun("a Qt option without its value", {"-display"}, 2, nothing,
           "huemix: Option '-display' needs a value." + kTry);
    // A pick from the screen: the options that go with it, and what it cannot take.
    const QString noPick = QStringLiteral(" goes with '--pick'.") + kTry;
    addRun("--no-copy without --pick", {"--no-copy"}, 2, nothing, "huemix: '--no-copy'" + noPick);
    addRun("--template without --pick", {"-template", "2", "red"}, 2, nothing, "huemix: '-template'" + noPick);
    addRun("--format without --pick", {"--format=%r", "--no-copy"}, 2, nothing, "huemix: '--format'" + noPick);
    addRun("--pick with a colour", {"--pick", "red"}, 2, nothing, "huemix: '--pick' takes no COLOUR or FILE." + kTry);
    addRun("--pick with a file, after --", {"--pick", "--", "-a.pa"}, 2, nothing,
           "huemix: '--pick' takes no COLOUR or FILE." + kTry);
    addRun("--template and --format", {"--pick", "--template", "1", "--format", "x"}, 2, nothing,
           "huemix: '--template' and '--format' exclude each other." + kTry);
    for (const char* number : {"0", "6", "+1", "01", "", "two"})
        addRun(qPrintable(QStringLiteral("--template %1").arg(QLatin1String(number))),
               {"--pick", QStringLiteral("--template=") + QLatin1String(number)}, 2, nothing,
               QStringLiteral("huemix: '--template' takes a number from 1 to 5, not \"%1\".").arg(QLatin1String(number))
                   + kTry);
    addRun("--format without its value", {"--pick", "--format"}, 2, nothing,
           "huemix: Option '--format' needs a value." + kTry);
    addRun("--pick with a value", {"--pick=1"}, 2, nothing, "huemix: Unexpected value after '--pick'." + kTry);
    addRun("--no-copy with a value", {"--pick", "--no-copy=yes"}, 2, nothing,
           "huemix: Unexpected value after '--no-copy'." + kTry);
    addRun("--help after --pick", {"--pick", "--template", "3", "--help"}, 0, kHelp, "");
    addRun("--pick, no display", {"--pick", "--template", "3", "--no-copy"}, Where::NoDisplay, QByteArray(), 1, nothing,
           "huemix: cannot open a display (DISPLAY and WAYLAND_DISPLAY are not set)." + kTry);
    // Arguments.
    addRun("no colour, no such file", {"#3399fg"}, 2, nothing,
           "huemix: No such file, and not a colour: \"#3399fg\"." + kTry);
    addRun("after --, an argument that starts with '-'", {"--", "-51-153-255"}, 2, nothing,
           "huemix: No such file, and not a colour: \"-51-153-255\"." + kTry);
    addRun("no colour before a file", {"RGB(1, 2)", "palette.pa"}, 2, nothing,
           "huemix: No colour in \"RGB(1, 2)\"." + kTry);
    addRun("long text on one line, its start quoted", {longText}, 2, nothing,
           "huemix: No such file, and not a colour: \"not a colour " + QString(27, QLatin1Char('x')) + "\u2026\"."
               + kTry);
    addRun("control characters written out", {"\x1b]0;T\x07"}, 2, nothing,
           "huemix: No such file, and not a colour: \"\\x1b]0;T\\x07\"." + kTry);
    addRun("direction and invisible characters written out", {"#\u202e3399ff\u200b"}, 2, nothing,
           "huemix: No such file, and not a colour: \"#\\u202e3399ff\\u200b\"." + kTry);
    addRun("an option's control characters written out", {"--\x1b[2J"}, 2, nothing, unknownOption("--\\x1b[2J"));
    addRun("a stored template, a channel missing", {"c=1/2;"}, Where::Both, "[Huemix]\nCopyFormat=c=$r/$g/$b;\n", 2,
           nothing, "huemix: No such file, and not a colour: \"c=1/2;\"." + kTry);
    addRun("a stored template reads it in more than one way", {"101112"}, Where::Both,
           "[Huemix]\nCopyFormat2=$r$g$b\nStringSelect=1\n", 2, nothing,
           "huemix: Template 2 reads \"101112\" in more than one way." + kTry);
    addRun("too many arguments", {"51", "153", "255"}, 2, nothing,
           "huemix: Too many arguments: at most a COLOUR and a FILE (quote a colour that has blanks)." + kTry);
    // --edit takes its colour as its value, and nothing beside it.
    addRun("--edit without its value", {"--edit"}, 2, nothing, "huemix: Option '--edit' needs a value." + kTry);
    addRun("--edit of no colour", {"--edit", "#3399fg"}, 2, nothing, "huemix: No colour in \"#3399fg\"." + kTry);
    addRun("--edit= of no colour", {"--edit=rgb(1 2)"}, 2, nothing, "huemix: No colour in \"rgb(1 2)\"." + kTry);
    addRun("--edit and a colour", {"--edit", "#3399ff", "red"}, 2, nothing,
           "huemix: --edit takes the colour: no COLOUR or FILE beside it." + kTry);
    addRun("--edit, no display", {"--edit=#3399ff"}, Where::NoDisplay, QByteArray(), 1, nothing,
           "huemix: cannot open a display (DISPLAY and WAYLAND_DISPLAY are not set)." + kTry);
    // A window with no display to open it on: one line, no core dump.
    addRun("a colour, no display", {"#3399ff"}, Where::NoDisplay, QByteArray(), 1, nothing,
           "huemix: cannot open a display (DISPLAY and WAYLAND_DISPLAY are not set)." + kTry);
    addRun("no display of that name", {"-display", ":9999"}, Where::NoDisplay, QByteArray(), 1, nothing,
           "huemix: cannot open a display (tried the display ':9999')." + kTry);
    addRun("no platform of that name", {"-platform", "bogus"}, Where::Both, QByteArray(), 1, nothing,
           "huemix: cannot open a display (tried the platform 'bogus')." + kTry);
}

// Nothing but the text is written: no settings file appears, none changes.
void TestCommandLine::endsBeforeAnyWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(Screen, screen);
    QFETCH(QByteArray, settings);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, error);

    QTemporaryDir home;
    const QString config = home.filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(config));
    QVERIFY(QDir().mkdir(home.filePath(QStringLiteral("runtime"))));
    QVERIFY(QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString settingsPath = config + QStringLiteral("/huemix.ini");
    if (!settings.isEmpty())
        QVERIFY(writeFile(settingsPath, settings));
    const QStringList entries = folderEntries(config);

    QProcess program;
    program.setProcessEnvironment(environmentFor(screen, home));
    program.start(QStringLiteral(HUEMIX_PROGRAM), arguments);
    QVERIFY(program.waitForStarted());
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program did not end by itself");
    }

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), error);
    const QString shown = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(output)).match(shown).hasMatch(),
             qPrintable(shown));
    QCOMPARE(program.exitCode(), status);
    QCOMPARE(folderEntries(config), entries);
    if (!settings.isEmpty())
        QCOMPARE(readFile(settingsPath), settings);
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
