#include "LanguageTexts.h"
#include "MixerFixture.h"
#include "ModalAnswer.h"
#include "PaletteMessages.h"
#include "TestFiles.h"
#include "dialogkit/FileDialog.h"
#include "help/AboutDlg.h"
#include "help/HelpAboutDlg.h"
#include "help/HelpText.h"
#include "help/HelpTextDlg.h"
#include "language/Translations.h"
#include "mixer/ColorRef.h"
#include "palette/PaletteFormat.h"
#include "picker/ScreenPicker.h"
#include "res/Resource.h"
#include "res/Version.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>

// Run once for each language, the process's LANGUAGE, LC_ALL, LC_MESSAGES or
// LANG set by CTest, with HUEMIX_TEST_TRANSLATION the translation expected:
// every window the program shows, in that language.
class TestLanguage final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void theDesktopsLanguageIsChosen();
    void windowsShowTheLanguage_data();
    void windowsShowTheLanguage();
    void helpTextIsTheLanguages();
    void commandLineReadsInATerminal();
    void storedThingsDoNotChange();
};

namespace {

using Opener = std::function<WindowTexts(MixerFixture&)>;

const QString kExpected = qEnvironmentVariable("HUEMIX_TEST_TRANSLATION");
bool isC() { return kExpected.isEmpty(); }
bool isJapanese() { return kExpected == QLatin1String("ja"); }
bool isChinese() { return kExpected == QLatin1String("zh_CN"); }
bool isEnglish() { return kExpected == QLatin1String("en"); }

const QString kHelpC =
    QStringLiteral("Usage: huemix [OPTION]... [--] [COLOUR] [FILE]\n"
                   "  or:  huemix --pick [--template N | --format TEMPLATE] [--no-copy]\n"
                   "Mix an RGB colour and copy it as text, in a window of its own.\n\nOptions:\n"
                   "  -h, --help     Show this help and exit.\n  -v, --version  Show the version and exit.\n"
                   "  --             End the options: a COLOUR or FILE that starts with '-'\n"
                   "                 comes after it.\n"
                   "  --pick         Pick a colour from the screen, without the window: print the\n"
                   "                 selected template's text, copy it, add it to the history.\n"
                   "  --template N   With --pick: use template N (1-5) instead.\n  --format TEMPLATE\n"
                   "                 With --pick: use this template instead.\n"
                   "  --no-copy      With --pick: leave the clipboard alone.\n"
                   "Qt's own options, such as -platform NAME, -display NAME or -style NAME,\nare passed on to Qt.\n\n"
                   "Arguments:\n  COLOUR         Start with this colour: #3399ff, rgb(51,153,255), red, or\n"
                   "                 any text one of the templates makes.\n"
                   "  FILE           Load this palette file, as Load does.\n"
                   "A single argument is the FILE when a file of that name exists, else the COLOUR.\n\nExit status:\n"
                   "  0  the window was closed, a colour was picked, or the help or version shown;\n"
                   "  1  no display could be opened, or the pick was cancelled or is not possible;\n"
                   "  2  the command line cannot be read: one line on standard error says why.\n\n"
                   "Editing a colour for another program:\n"
                   "  --edit TEXT    Start with the colour of TEXT, any form COLOUR takes. Exit or\n"
                   "                 Enter prints the colour in TEXT's own notation and exits 0;\n"
                   "                 Escape or closing the window prints nothing and exits 1.\n"
                   "                 The settings stay as they were, except the history.\n\n"
                   "The help and the version need no display; the window and --pick need one.\n"
                   "The whole manual: man huemix\n");

// Copy as shows the colour, white at first, in forms of no language.
const QStringList kCopyAsOfWhite = {QStringLiteral("#ffffff"),
                                    QStringLiteral("rgb(255 255 255)"),
                                    QStringLiteral("hsl(0.0 0.0% 100.0%)"),
                                    QStringLiteral("hwb(0.0 100.0% 0.0%)"),
                                    QStringLiteral("lab(100.00 0.00 0.00)"),
                                    QStringLiteral("lch(100.00 0.00 0.00)"),
                                    QStringLiteral("oklab(1.0000 0.00000 0.00000)"),
                                    QStringLiteral("oklch(1.0000 0.00000 0.00)"),
                                    QStringLiteral("1.000, 1.000, 1.000")};

// The context menu's Template items show the templates, in no language.
const QStringList kTemplateItems = {
    QStringLiteral("&1  #%r%g%b\tAlt+1"), QStringLiteral("&2  <font color=#%r%g%b>\tAlt+2"),
    QStringLiteral("&3  <font color=#%r%g%b></font>\tAlt+3"), QStringLiteral("&4  RGB($r, $g, $b)\tAlt+4"),
    QStringLiteral("&5  RGB(0x%r, 0x%g, 0x%b)\tAlt+5")};

// Every window as the C locale shows it: the program's own texts, byte for byte.
const std::map<QString, QStringList> kTextsInC = {
    {QStringLiteral("main dialog"),
     {QStringLiteral("&About"), QStringLiteral("&Copy"), QStringLiteral("&Exit"), QStringLiteral("&Help"),
      QStringLiteral("&Option"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
      QStringLiteral("5"), QStringLiteral("< CopyStr"), QStringLiteral("Blue"), QStringLiteral("Green"),
      QStringLiteral("Huemix"), QStringLiteral("Load"), QStringLiteral("Red"), QStringLiteral("Save"),
      QStringLiteral("ｺﾋﾟｰ文字列")}},
    {QStringLiteral("context menu"), QStringList{QStringLiteral("Colour details\tCtrl+I"),
                                                 QStringLiteral("Copy\tAlt+C"),
                                                 QStringLiteral("Copy as"),
                                                 QStringLiteral("Load palette…\tCtrl+O"),
                                                 QStringLiteral("Paste colour\tCtrl+V"),
                                                 QStringLiteral("Pick from screen\tCtrl+P"),
                                                 QStringLiteral("Save palette…\tCtrl+S"),
                                                 QStringLiteral("Name this cell…\tF2"),
                                                 QStringLiteral("Undo\tCtrl+Z"),
                                                 QStringLiteral("Redo\tCtrl+Shift+Z"),
                                                 QStringLiteral("Template"),
                                                 QStringLiteral("&Fill this row"),
                                                 QStringLiteral("&Shades and tints"),
                                                 QStringLiteral("&Complementary, with shades"),
                                                 QStringLiteral("&Analogous, with shades"),
                                                 QStringLiteral("&Triadic, with shades"),
                                                 QStringLiteral("S&plit-complementary, with shades"),
                                                 QStringLiteral("T&etradic, with shades"),
                                                 QStringLiteral("&Gradient from the first to the last cell, OKLab"),
                                                 QStringLiteral("Gradient in OKLC&H, shorter hue"),
                                                 QStringLiteral("Gradient in &linear sRGB"),
                                                 QStringLiteral("&Distinct colours in this row"),
                                                 QStringLiteral("Distinct colours in the &whole palette"),
                                                 QStringLiteral("Distinct colours keep the &named cells"),
                                                 QStringLiteral("Distinct colours safe for colour-&blind viewers"),
                                                 QStringLiteral("Colours from an &image…"),
                                                 QStringLiteral("&Reference colours…")}
                                         + kCopyAsOfWhite + kTemplateItems},
    {QStringLiteral("colours from an image"),
     {QStringLiteral("Colours from an image"), QStringLiteral("Cells"), QStringLiteral("&All 40 cells"),
      QStringLiteral("The &row's 20 cells"), QStringLiteral("Order"), QStringLiteral("By &lightness, darkest first"),
      QStringLiteral("By &share of the pixels, largest first"), QStringLiteral("OK"), QStringLiteral("Cancel")}},
    {QStringLiteral("name a cell"),
     {QStringLiteral("Name this cell"), QStringLiteral("Name of cell 1 (empty for none):"), QStringLiteral("OK"),
      QStringLiteral("Cancel")}},
    {QStringLiteral("options"),
     {QStringLiteral("Huemix ｵﾌﾟｼｮﾝ"), QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ"), QStringLiteral("パレット"),
      QStringLiteral("基本"), QStringLiteral("起動時に前回の色を復帰"), QStringLiteral("色コードを大文字で表示"),
      QStringLiteral("ｽﾗｲﾀﾞのﾍﾟｰｼﾞｻｲｽﾞ(1～255) :"), QStringLiteral("ﾀｲﾄﾙﾊﾞｰにｺﾋﾟｰ文字列を表示"),
      QStringLiteral("ﾀｲﾄﾙﾊﾞｰ以外をﾄﾞﾗｯｸﾞしてもｳｨﾝﾄﾞｳ移動可"), QStringLiteral("ﾊﾟﾚｯﾄのﾛｰﾄﾞ時にﾌﾟﾚﾋﾞｭｰ色も復帰"),
      QStringLiteral("ﾊﾟﾚｯﾄ操作はﾀﾞﾌﾞﾙｸﾘｯｸで"), QStringLiteral("ﾊﾟﾚｯﾄ操作時ﾏｳｽﾎﾞﾀﾝの左右を逆転"),
      QStringLiteral("Reference colours"), QStringLiteral("Choose…"), QStringLiteral("Clear")}},
    {QStringLiteral("page size refused"),
     {QStringLiteral("OK"), QStringLiteral("Please enter an integer between 1 and 255."), QStringLiteral("huemix")}},
    {QStringLiteral("help window"),
     {QStringLiteral("&About"), QStringLiteral("&About"), QStringLiteral("&Copy"), QStringLiteral("&Edit"),
      QStringLiteral("&File"), QStringLiteral("E&xit"), QStringLiteral("Readpane")}},
    {QStringLiteral("help About box"),
     {QStringLiteral("(C) 2026 Huemix"), QStringLiteral("-"), QStringLiteral("About Readpane"), QStringLiteral("OK"),
      QStringLiteral("Readpane Version1.00")}},
    {QStringLiteral("About box"),
     {QStringLiteral("(C) 2026 the Huemix authors"), QStringLiteral("About Huemix"),
      QStringLiteral("Huemix version" HUEMIX_VERSION), QStringLiteral("OK"), QStringLiteral("Web : -"),
      QStringLiteral("mail : -")}},
    {QStringLiteral("save types"),
     {QStringLiteral("Adobe Color Swatch (*.aco)"), QStringLiteral("Adobe Swatch Exchange (*.ase)"),
      QStringLiteral("All File(*.*)"), QStringLiteral("CSS custom properties (*.css)"),
      QStringLiteral("Colour codes (*.txt)"), QStringLiteral("Design tokens (*.json *.tokens)"),
      QStringLiteral("GIMP palette (*.gpl)"), QStringLiteral("JASC palette (*.pal)"),
      QStringLiteral("Krita palette (*.kpl)"), QStringLiteral("LibreOffice palette (*.soc)"),
      QStringLiteral("Palette File(*.pa)"), QStringLiteral("SCSS variables (*.scss)"),
      QStringLiteral("Tailwind theme (*.css)")}},
    {QStringLiteral("load types"),
     {QStringLiteral("Adobe Color Swatch (*.aco)"), QStringLiteral("Adobe Swatch Exchange (*.ase)"),
      QStringLiteral("All File(*.*)"), QStringLiteral("CSS custom properties (*.css)"),
      QStringLiteral("Colour codes (*.txt)"), QStringLiteral("Design tokens (*.json *.tokens)"),
      QStringLiteral("GIMP palette (*.gpl)"), QStringLiteral("JASC palette (*.pal)"),
      QStringLiteral("Krita palette (*.kpl)"), QStringLiteral("LibreOffice palette (*.soc)"),
      QStringLiteral("Palette File(*.pa)"),
      QStringLiteral("Palettes (*.pa *.gpl *.ase *.aco *.soc *.kpl *.pal *.css *.scss *.json *.txt)"),
      QStringLiteral("SCSS variables (*.scss)"), QStringLiteral("Tailwind theme (*.css)")}},
    {QStringLiteral("paste without text"),
     {QStringLiteral("OK"), QStringLiteral("The clipboard holds no text."), QStringLiteral("huemix")}},
    {QStringLiteral("paste without a colour"),
     {QStringLiteral("No colour in the clipboard text: \"nothing\""), QStringLiteral("OK"), QStringLiteral("huemix")}},
    {QStringLiteral("drop without a colour"),
     {QStringLiteral("Not a colour: \"nothing\""), QStringLiteral("OK"), QStringLiteral("huemix")}},
    {QStringLiteral("load that cannot open"), {QStringLiteral("OK"), kCannotOpen, QStringLiteral("huemix")}},
    {QStringLiteral("load of a broken file"), {QStringLiteral("OK"), kFormatError, QStringLiteral("huemix")}},
    {QStringLiteral("save that cannot write"), {QStringLiteral("OK"), kCannotWrite, QStringLiteral("huemix")}},
    {QStringLiteral("loupe"), {QStringLiteral("Pick a colour")}},
    {QStringLiteral("colour details"),
     {QStringLiteral("AA large text: fail"),
      QStringLiteral("Adjust"),
      QStringLiteral("AA normal text: fail"),
      QStringLiteral("AAA large text: fail"),
      QStringLiteral("AAA normal text: fail"),
      QStringLiteral("APCA:"),
      QStringLiteral("Achromatopsia"),
      QStringLiteral("Background:"),
      QStringLiteral("Black"),
      QStringLiteral("Chroma"),
      QStringLiteral("Colour"),
      QStringLiteral("Colour details"),
      QStringLiteral("Colour vision"),
      QStringLiteral("Contrast"),
      QStringLiteral("Copy"),
      QStringLiteral("Copy"),
      QStringLiteral("Copy"),
      QStringLiteral("Copy"),
      QStringLiteral("Copy"),
      QStringLiteral("Copy"),
      QStringLiteral("Copy"),
      QStringLiteral("Copy"),
      QStringLiteral("Copy"),
      QStringLiteral("Deuteranopia"),
      QStringLiteral("HSL"),
      QStringLiteral("History"),
      QStringLiteral("Hue"),
      QStringLiteral("Hue"),
      QStringLiteral("Level:"),
      QStringLiteral("Lightness"),
      QStringLiteral("Lightness"),
      QStringLiteral("No colours yet"),
      QStringLiteral("OKLCH"),
      QStringLiteral("Overview"),
      QStringLiteral("Pairs hard to tell apart"),
      QStringLiteral("Palette"),
      QStringLiteral("Palette"),
      QStringLiteral("Protanopia"),
      QStringLiteral("Sample text at 16 px"),
      QStringLiteral("Sample text at 24 px"),
      QStringLiteral("Saturation"),
      QStringLiteral("Show APCA Lc"),
      QStringLiteral("Tritanopia"),
      QStringLiteral("Use #767676 (4.54:1)"),
      QStringLiteral("WCAG 2 contrast ratio:"),
      QStringLiteral("White")}},
    {QStringLiteral("colour-blind pairs"),
     {QStringLiteral("Darken cell 1 to #1D75B2"),
      QStringLiteral("Deuteranopia: cells 1 and 2, ΔE 5.4; cell 1 as #1D75B2 sets them apart"),
      QStringLiteral("Lighten cell 1 to #3689C8"),
      QStringLiteral("Protanopia: cells 1 and 2, ΔE 1.6; cell 1 as #3689C8 sets them apart")}},
    {QStringLiteral("--help"), {kHelpC}},
    {QStringLiteral("command line error"),
     {QStringLiteral("huemix: Too many arguments: at most a COLOUR and a FILE (quote a colour that has blanks). Try "
                     "'huemix --help'.\n")}},
};

// The program's original texts, which the Japanese translation keeps as they are.
const QStringList kKeptInJapanese = {QStringLiteral("&About"),
                                     QStringLiteral("&Copy"),
                                     QStringLiteral("&Exit"),
                                     QStringLiteral("&Help"),
                                     QStringLiteral("&Option"),
                                     QStringLiteral("< CopyStr"),
                                     QStringLiteral("Blue"),
                                     QStringLiteral("Green"),
                                     QStringLiteral("Load"),
                                     QStringLiteral("Red"),
                                     QStringLiteral("Save"),
                                     QStringLiteral("&Edit"),
                                     QStringLiteral("&File"),
                                     QStringLiteral("E&xit"),
                                     QStringLiteral("Readpane"),
                                     QStringLiteral("About Readpane"),
                                     QStringLiteral("Readpane Version1.00"),
                                     QStringLiteral("About Huemix"),
                                     QStringLiteral("Huemix version" HUEMIX_VERSION),
                                     QStringLiteral("Web : -"),
                                     QStringLiteral("mail : -"),
                                     QStringLiteral("All File(*.*)"),
                                     QStringLiteral("Palette File(*.pa)"),
                                     QStringLiteral("Timer Error."),
                                     QStringLiteral("Can't open clipboard")};

// Texts that are the same in every language: names, numbers, signs.
const QStringList kSameEverywhere = QStringList{QStringLiteral("Huemix"),
                                                QStringLiteral("huemix"),
                                                QStringLiteral("Readpane"),
                                                QStringLiteral("OK"),
                                                QStringLiteral("(C) 2026 Huemix"),
                                                QStringLiteral("-"),
                                                QStringLiteral("1"),
                                                QStringLiteral("2"),
                                                QStringLiteral("3"),
                                                QStringLiteral("4"),
                                                QStringLiteral("5"),
                                                QStringLiteral("APCA:"),
                                                QStringLiteral("OKLCH"),
                                                QStringLiteral("HSL")}
                                    + kCopyAsOfWhite + kTemplateItems;
// The words a native reader expects where shorter ones once fitted the
// original's boxes ("Export", "Extras", "Enreg.", "Grabar"): language, then
// window, then the texts it shows among its others.
const std::map<QString, std::map<QString, QStringList>> kWholeWords = {
    {QStringLiteral("de"),
     {{QStringLiteral("main dialog"),
       {QStringLiteral("Speichern"), QStringLiteral("Laden"), QStringLiteral("&Optionen")}}}},
    {QStringLiteral("fr"),
     {{QStringLiteral("main dialog"), {QStringLiteral("Enregistrer"), QStringLiteral("Rouge")}},
      {QStringLiteral("context menu"), {QStringLiteral("Copier au format")}}}},
    {QStringLiteral("es"), {{QStringLiteral("main dialog"), {QStringLiteral("Guardar")}}}},
};

// Words that happen to read the same in the language as in the C texts.
const std::map<QString, QStringList> kSameInLanguage = {
    {QStringLiteral("de"), {QStringLiteral("Palette")}},
    {QStringLiteral("fr"),
     {QStringLiteral("Web : -"), QStringLiteral("Chroma"), QStringLiteral("Saturation"), QStringLiteral("Palette")}},
    // "Basic" is written alike in Japanese and Chinese.
    {QStringLiteral("zh_CN"), {QStringLiteral("基本")}},
};

QStringList textsInC()
{
    QStringList all;
    for (const auto& [window, texts] : kTextsInC)
        all << texts;
    return all;
}

WindowTexts dialogTexts(const QMetaObject& type, const std::function<void()>& open)
{
    WindowTexts seen;
    answerModal(type, open, [&seen](QWidget* window) { seen = windowTexts(window); });
    return seen;
}

WindowTexts messageOf(const std::function<void()>& action)
{
    WindowTexts seen;
    answerModal<QMessageBox>(action, [&seen](QMessageBox* box) {
        seen = windowTexts(box);
        box->button(QMessageBox::Ok)->click();
    });
    return seen;
}

// A file dialog's type list.
WindowTexts typesOf(MixerFixture& fx, const char* button)
{
    WindowTexts types;
    answerModal<QFileDialog>([&fx, button] { fx.find<QPushButton>(button).click(); },
                             [&types](QFileDialog* dialog) {
                                 const WindowTexts all = windowTexts(dialog);
                                 types.texts = dialog->nameFilters();
                                 types.texts.replaceInStrings(QRegularExpression(QStringLiteral(" \\([^)]*\\)$")),
                                                              QString());
                                 types.texts.sort();
                                 types.faults = all.faults;
                                 // Qt's own texts around the list are in the language too.
                                 for (const QString& text : all.texts) {
                                     if (!isChinese() && !isJapanese() && hasCjk(text))
                                         types.faults << QStringLiteral("file dialog shows \"%1\"").arg(text);
                                 }
                                 dismiss(dialog);
                             });
    return types;
}

WindowTexts programOutput(const QStringList& arguments, bool errors)
{
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(HUEMIX_PROGRAM), arguments);
    program.waitForFinished();
    return {{QString::fromUtf8(errors ? program.readAllStandardError() : program.readAllStandardOutput())}, {}, {}};
}

void dropText(CMixerDlg& dlg, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPoint at(90, 100);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dlg, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dlg, &drop);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// What `inside` sees of the help window the Help button opens.
WindowTexts inHelpWindow(MixerFixture& fx, const std::function<WindowTexts(CHelpTextDlg*)>& inside)
{
    WindowTexts seen;
    answerModal<CHelpTextDlg>([&fx] { fx.find<QPushButton>("IDC_HELPBUTTON").click(); },
                              [&](CHelpTextDlg* help) {
                                  seen = inside(help);
                                  dismiss(help);
                              });
    return seen;
}

QString fileIn(MixerFixture& fx, const char* name)
{
    return QFileInfo(fx.settingsPath()).absolutePath() + QLatin1Char('/') + QLatin1String(name);
}

// The colour details window's labels that show the colour's values.
const char* const kDetailsValues[] = {"DetailsName",     "DetailsJapaneseName", "DetailsHex",  "DetailsRgb",
                                      "DetailsHsl",      "DetailsHwb",          "DetailsLab",  "DetailsLch",
                                      "DetailsOklab",    "DetailsOklch",        "DetailsCmyk", "DetailsRatio",
                                      "DetailsLightness"};

// The room between a label's text and the figure after it: the layout's
// spacing, and a little for the text's side bearings.
constexpr int kNextToItsLabel = 10;

const std::map<QString, Opener> kOpeners = {
    {QStringLiteral("main dialog"),
     [](MixerFixture& fx) {
         fx.find<QPushButton>("IDC_COPYSTR").click();
         return windowTexts(&fx.dlg());
     }},
    {QStringLiteral("context menu"),
     [](MixerFixture& fx) {
         QTest::mouseClick(fx.dlg().windowHandle(), Qt::RightButton, {}, emptySpot());
         auto* menu = &fx.find<QMenu>("ContextMenu");
         WindowTexts seen = windowTexts(menu);
         seen.texts.removeAll(menu->windowTitle());
         menu->hide();
         return seen;
     }},
    {QStringLiteral("colours from an image"),
     [](MixerFixture& fx) {
         QTemporaryDir dir;
         const QString path = dir.filePath(QStringLiteral("one.png"));
         QImage(4, 4, QImage::Format_RGB32).save(path);
         return dialogTexts(QDialog::staticMetaObject, [&fx, &path] { fx.dlg().TakeImageColors(path, 0); });
     }},
    {QStringLiteral("name a cell"),
     [](MixerFixture& fx) { return dialogTexts(QDialog::staticMetaObject, [&fx] { fx.dlg().NameCell(0); }); }},
    {QStringLiteral("options"),
     [](MixerFixture& fx) {
         return dialogTexts(QDialog::staticMetaObject, [&fx] { fx.find<QPushButton>("IDC_OPTION").click(); });
     }},
    {QStringLiteral("page size refused"),
     [](MixerFixture& fx) {
         WindowTexts seen;
         answerModal<QDialog>(
             [&fx] { fx.find<QPushButton>("IDC_OPTION").click(); },
             [&seen](QDialog* dialog) {
                 dialog->findChild<QLineEdit*>(QStringLiteral("IDC_OPT_PAGESIZE"))->setText(QStringLiteral("0"));
                 seen = messageOf([dialog] { dialog->findChild<QPushButton*>(QStringLiteral("IDOK"))->click(); });
                 dismiss(dialog);
             });
         return seen;
     }},
    {QStringLiteral("help window"),
     [](MixerFixture& fx) {
         return inHelpWindow(fx, [](CHelpTextDlg* help) {
             WindowTexts seen = windowTexts(help);
             // The help text has a test of its own.
             seen.texts.removeIf([](const QString& text) { return text.size() > 500; });
             return seen;
         });
     }},
    {QStringLiteral("help About box"),
     [](MixerFixture& fx) {
         return inHelpWindow(fx, [](CHelpTextDlg* help) {
             return dialogTexts(CHelpAboutDlg::staticMetaObject,
                                [help] { help->findChild<QAction*>(QStringLiteral("IDC_ABOUT"))->trigger(); });
         });
     }},
    {QStringLiteral("About box"),
     [](MixerFixture& fx) {
         return dialogTexts(CAboutDlg::staticMetaObject, [&fx] { fx.find<QPushButton>("IDC_ABOUT").click(); });
     }},
    {QStringLiteral("save types"), [](MixerFixture& fx) { return typesOf(fx, "IDC_SAVE"); }},
    {QStringLiteral("load types"), [](MixerFixture& fx) { return typesOf(fx, "IDC_LOAD"); }},
    {QStringLiteral("paste without text"),
     [](MixerFixture& fx) {
         QGuiApplication::clipboard()->clear();
         return messageOf([&fx] { fx.dlg().OnPasteColor(); });
     }},
    {QStringLiteral("paste without a colour"),
     [](MixerFixture& fx) {
         QGuiApplication::clipboard()->setText(QStringLiteral("nothing"));
         return messageOf([&fx] { fx.dlg().OnPasteColor(); });
     }},
    {QStringLiteral("drop without a colour"),
     [](MixerFixture& fx) { return messageOf([&fx] { dropText(fx.dlg(), QStringLiteral("nothing")); }); }},
    {QStringLiteral("load that cannot open"),
     [](MixerFixture& fx) { return messageOf([&fx] { fx.dlg().LoadPaletteFile(fileIn(fx, "missing.pa")); }); }},
    {QStringLiteral("load of a broken file"),
     [](MixerFixture& fx) {
         writeFile(fileIn(fx, "broken.pa"), QByteArray());
         return messageOf([&fx] { fx.dlg().LoadPaletteFile(fileIn(fx, "broken.pa")); });
     }},
    {QStringLiteral("save that cannot write"),
     [](MixerFixture& fx) {
         CFileDialog::SetNextAnswer(fileIn(fx, "full.pa"));
         WindowTexts seen;
         answerModal<QMessageBox>([&fx] { fx.clickSave(0); },
                                  [&seen](QMessageBox* box) {
                                      seen = windowTexts(box);
                                      box->button(QMessageBox::Ok)->click();
                                  });
         return seen;
     }},
    {QStringLiteral("loupe"),
     [](MixerFixture& fx) {
         QTest::keyClick(fx.dlg().windowHandle(), Qt::Key_P, Qt::ControlModifier);
         auto* loupe = fx.dlg().findChild<ScreenPicker*>();
         WindowTexts seen{{loupe->windowTitle()}, {}, loupe->grab().toImage()};
         QTest::keyClick(loupe, Qt::Key_Escape);
         return seen;
     }},
    {QStringLiteral("colour details"),
     [](MixerFixture& fx) {
         QTest::keyClick(fx.dlg().windowHandle(), Qt::Key_I, Qt::ControlModifier);
         auto* details = &fx.find<QDialog>("IDD_DETAILS");
         WindowTexts seen = windowTexts(details);
         // The traditional Japanese name with the Japanese language alone.
         const auto* japanese = details->findChild<QLabel*>(QStringLiteral("DetailsJapaneseName"));
         if (isJapanese() != (japanese != nullptr))
             seen.faults << QStringLiteral("Japanese name shown: %1").arg(japanese ? japanese->text() : QString());
         else if (japanese && japanese->text() != QStringLiteral("≈ 白"))
             seen.faults << QStringLiteral("Japanese name of white: ") + japanese->text();
         // A figure stands right after its label, however long the texts
         // around it are in the language.
         for (const QLabel* label : details->findChildren<QLabel*>()) {
             if (const auto* value = qobject_cast<const QLabel*>(label->buddy())) {
                 const int end =
                     label->mapTo(details, QPoint(label->fontMetrics().horizontalAdvance(label->text()), 0)).x();
                 const int gap = value->mapTo(details, QPoint(0, 0)).x() - end;
                 if (gap > kNextToItsLabel)
                     seen.faults << QStringLiteral("%1 stands %2 px after \"%3\"")
                                        .arg(value->objectName())
                                        .arg(gap)
                                        .arg(label->text());
             }
         }
         // The colour's codes, names and figures read the same in every language.
         for (const char* value : kDetailsValues) {
             if (const auto* label = details->findChild<QLabel*>(QString::fromLatin1(value)))
                 seen.texts.removeOne(label->text());
         }
         details->hide();
         return seen;
     }},
    // The Palette page's pairs and their fixes: two cells that protanopia
    // and deuteranopia hardly tell apart, the others black.
    {QStringLiteral("colour-blind pairs"),
     [](MixerFixture& fx) {
         huemix::PaletteCells cells{};
         cells[0] = huemix::Color(0x1F, 0x77, 0xB4);
         cells[1] = huemix::Color(0x94, 0x67, 0xBD);
         fx.dlg().SetPalette(cells);
         QTest::keyClick(fx.dlg().windowHandle(), Qt::Key_I, Qt::ControlModifier);
         auto* details = &fx.find<QDialog>("IDD_DETAILS");
         control<QTabWidget>(*details, "DetailsPages").setCurrentIndex(2);
         QCoreApplication::processEvents();
         WindowTexts seen = windowTexts(&control<QWidget>(*details, "PaletteColourBlindPairs"));
         details->hide();
         return seen;
     }},
    {QStringLiteral("--help"), [](MixerFixture&) { return programOutput({QStringLiteral("--help")}, false); }},
    {QStringLiteral("command line error"),
     [](MixerFixture&) {
         return programOutput({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, true);
     }},
};

// What is wrong with a window's texts in the language expected.
QStringList languageFaults(const QString& window, const QStringList& texts)
{
    if (isC()) {
        QStringList inC = kTextsInC.at(window);
        inC.sort();
        if (texts == inC)
            return {};
        // What differs, rather than the whole list: long menus hide it.
        QStringList faults;
        for (const QString& text : texts) {
            if (!inC.contains(text))
                faults << QStringLiteral("unexpected: ") + text;
        }
        for (const QString& text : inC) {
            if (!texts.contains(text))
                faults << QStringLiteral("missing: ") + text;
        }
        if (faults.isEmpty())
            faults << QStringLiteral("repeated otherwise: ") + texts.join(QLatin1String(" | "));
        return faults;
    }
    QStringList faults;
    const QStringList inC = textsInC();
    for (const QString& text : texts) {
        const bool leftAsInC = inC.contains(text) && !kSameEverywhere.contains(text)
                               && !(kSameInLanguage.count(kExpected) && kSameInLanguage.at(kExpected).contains(text));
        if (isJapanese()) {
            if (leftAsInC && !kKeptInJapanese.contains(text) && !hasCjk(text))
                faults << QStringLiteral("left as in C: ") + text;
        } else if (isChinese()) {
            if (hasKana(text) || leftAsInC)
                faults << QStringLiteral("not Chinese: ") + text;
        } else if (hasCjk(text) || (leftAsInC && !isEnglish())) {
            faults << QStringLiteral("not translated: ") + text;
        }
    }
    return faults;
}

} // namespace

void TestLanguage::initTestCase()
{
    initMixerTestCase();
    huemix::installTranslations();
}

void TestLanguage::cleanup() { QGuiApplication::clipboard()->clear(); }

void TestLanguage::theDesktopsLanguageIsChosen() { QCOMPARE(huemix::installedTranslation(), kExpected); }

void TestLanguage::windowsShowTheLanguage_data()
{
    QTest::addColumn<QString>("window");
    for (const auto& [window, opener] : kOpeners)
        QTest::newRow(qPrintable(window)) << window;
}

void TestLanguage::windowsShowTheLanguage()
{
    QFETCH(QString, window);
    MixerFixture fx;
    fx.open();
    const WindowTexts seen = kOpeners.at(window)(fx);
    // Kept for a look at the texts, beside the test's other output.
    if (!seen.picture.isNull()) {
        QDir().mkpath(QStringLiteral(HUEMIX_PICTURES));
        const QString picture = QDir(QStringLiteral(HUEMIX_PICTURES))
                                    .absoluteFilePath(QStringLiteral("%1-%2.png")
                                                          .arg(isC() ? QStringLiteral("C") : kExpected, window)
                                                          .replace(QLatin1Char(' '), QLatin1Char('-')));
        QVERIFY2(seen.picture.save(picture), qPrintable(picture));
        qInfo("picture: %s", qPrintable(picture));
    }
    QVERIFY2(!seen.texts.isEmpty(), "the window showed nothing");
    QVERIFY2(seen.faults.isEmpty(), qPrintable(seen.faults.join(QLatin1Char('\n'))));
    const QStringList faults = languageFaults(window, seen.texts);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    if (kWholeWords.count(kExpected) && kWholeWords.at(kExpected).count(window)) {
        for (const QString& word : kWholeWords.at(kExpected).at(window))
            QVERIFY2(seen.texts.contains(word),
                     qPrintable(word + QStringLiteral(" not in ") + seen.texts.join(QLatin1String(" | "))));
    }
}

// The language's own text, with the examples and tokens of the templates as
// the program reads them, in lines as the program's own text has them.
void TestLanguage::helpTextIsTheLanguages()
{
    const QString text = helpText();
    const QString own = QString::fromUtf8(readFile(QString::fromLatin1(kHelpTextResource)));
    QCOMPARE(text.count(QLatin1String("\r\n")), own.count(QLatin1String("\r\n")));
    QCOMPARE(text.count(QLatin1Char('\n')), text.count(QLatin1String("\r\n")));
    for (const char* token : {"<font color=#ffffff>", "<font color=#%r%g%b>", "<font color=#aabbcc>", "%r", "%g", "%b",
                              "%R", "%G", "%B", "$r", "$g", "$b", "#rrggbb", "170", "187", "204", "255"})
        QVERIFY2(text.contains(QLatin1String(token)), token);
    if (isC() || isJapanese())
        QCOMPARE(text, own);
    else if (isChinese())
        QVERIFY(!hasKana(text) && text != own);
    else
        QVERIFY(!hasCjk(text));
}

// --help within a terminal's 80 columns, a wide character taking two; in the
// help and on standard error no blank after a full stop that is itself wide.
void TestLanguage::commandLineReadsInATerminal()
{
    const QString help = programOutput({QStringLiteral("--help")}, false).texts.join(QString());
    const QString error = programOutput({QStringLiteral("#zz")}, true).texts.join(QString());
    QVERIFY(!help.isEmpty() && !error.isEmpty());
    const auto wide = [](char16_t u) {
        return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xAC00 && u <= 0xD7AF) || (u >= 0xF900 && u <= 0xFAFF)
               || (u >= 0xFF00 && u <= 0xFF60) || (u >= 0xFFE0 && u <= 0xFFE6);
    };
    for (const QString& line : help.split(QLatin1Char('\n'))) {
        int columns = 0;
        for (const QChar c : line)
            columns += wide(c.unicode()) ? 2 : 1;
        QVERIFY2(columns <= 80, qPrintable(line));
    }
    QVERIFY2(!help.contains(QStringLiteral("\u3002 ")), qPrintable(help));
    QVERIFY2(!error.contains(QStringLiteral("\u3002 ")), qPrintable(error));
}

// The settings file and a palette file are written the same in every
// language: keys, values, the default templates.
void TestLanguage::storedThingsDoNotChange()
{
    MixerFixture fx;
    fx.open();
    const QString palette = fileIn(fx, "saved.pa");
    CFileDialog::SetNextAnswer(palette);
    QCOMPARE(fx.clickSave(), QString());
    QCOMPARE(readFile(palette), huemix::formatPaletteFile(huemix::Color(255, 255, 255), fx.dlg().Palette()));
    fx.clickExit();
    const char* const defaults[][2] = {{"CopyFormat", "#%r%g%b"},
                                       {"CopyFormat2", "<font color=#%r%g%b>"},
                                       {"CopyFormat3", "<font color=#%r%g%b></font>"},
                                       {"CopyFormat4", "RGB($r, $g, $b)"},
                                       {"CopyFormat5", "RGB(0x%r, 0x%g, 0x%b)"},
                                       {"StringSelect", "0"},
                                       {"ExWindow", "0"}};
    for (const auto& [key, value] : defaults)
        QCOMPARE(fx.storedValue(QStringLiteral("Huemix"), QString::fromLatin1(key)), QString::fromLatin1(value));
    QCOMPARE(fx.storedValue(QStringLiteral("Color"), QStringLiteral("RGB")), QStringLiteral("16777215"));
    QCOMPARE(fx.storedValue(QStringLiteral("Color"), QStringLiteral("Palette39")),
             QString::number(huemix::defaultPaletteEntry(39).packed()));
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
