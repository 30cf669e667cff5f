#include "MixerFixture.h"
#include "TestFiles.h"
#include "details/BesidePlace.h"
#include "details/ColorLabel.h"
#include "judge/Contrast.h"
#include "mixer/ColorRef.h"
#include "palette/CellGeometry.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <functional>

// The colour details window on the real main dialog.
class TestDetails final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void nothingIsBuiltUntilItOpens();
    void placedBesideTheMainDialog_data();
    void placedBesideTheMainDialog();
    void opensWithoutTakingTheFocus_data();
    void opensWithoutTakingTheFocus();
    void followsTheColorLive_data();
    void followsTheColorLive();
    void followsWhatIsStoredInTheCells();
    void palettePageFollowsTheCells();
    void everyModelLineReadsBack_data();
    void everyModelLineReadsBack();
    void hexLineFollowsTheCodeStyle();
    void copySaysCopiedForAMoment();
    void namesTheColor_data();
    void namesTheColor();
    void nearestPassingIsOfferedAndApplied();
    void backgroundIsWhiteBlackOrACell();
    void passMarksOnTheRatio_data();
    void passMarksOnTheRatio();
    void escapeAndTheCloseButtonHideIt_data();
    void escapeAndTheCloseButtonHideIt();
    void closesWithTheMainDialogAndOpensWhereItStood();
    void aPlacePartlyOffTheScreenIsNotTaken();
    void otherSettingsStayAsTheyWere();
    void anEmptyHistorySaysSo();
    void historyHoldsColorsMadeCurrentFromOutside();
    void historyClickMakesAColorCurrent();
    void historyKeepsTwentyAcrossARestart();
    void brokenHistoryFileIsIgnoredAndKept_data();
    void brokenHistoryFileIsIgnoredAndKept();
    void everythingIsReachableByTabAndNamed();
    void focusMarkStandsOut_data();
    void focusMarkStandsOut();
    void factsAreTabStops_data();
    void factsAreTabStops();
    void backgroundNamesTheGroupAndTheLevelIsDescribed();
    void whiteAndBlackAnswerAReadersActions_data();
    void whiteAndBlackAnswerAReadersActions();
    void f6GoesToTheOtherWindowAndBack();
};

namespace {

// Red 0x33, green 0x99, blue 0xff; cell 0 holds dark red, cell 5 black,
// cell 6 mid grey.
constexpr COLORREF kColor(0xFF9933);
constexpr COLORREF kCell0(0x000080);
constexpr COLORREF kCell5(0x000000);
constexpr COLORREF kCell6(0x777777);

QByteArray settingsWith(const QByteArray& more = QByteArray())
{
    return "[Huemix]\nCodeStyle=0\n[Color]\nRGB=" + QByteArray::number(kColor.packed())
           + "\nPalette00=" + QByteArray::number(kCell0.packed()) + "\nPalette05=" + QByteArray::number(kCell5.packed())
           + "\nPalette06=" + QByteArray::number(kCell6.packed()) + "\n" + more;
}

// The colour details window's lines of the colour in every model.
const char* const kModelLines[] = {"DetailsHex", "DetailsRgb",   "DetailsHsl",   "DetailsHwb", "DetailsLab",
                                   "DetailsLch", "DetailsOklab", "DetailsOklch", "DetailsCmyk"};

QString historyPath(const MixerFixture& fx)
{
    return QFileInfo(fx.settingsPath()).absolutePath() + QStringLiteral("/huemix-history.txt");
}

QDialog* detailsOf(MixerFixture& fx) { return fx.dlg().findChild<QDialog*>(QStringLiteral("IDD_DETAILS")); }

// Ctrl+I on the main dialog. The offscreen platform activates every window
// it shows, as a desktop's window manager does not for this one (the
// end-to-end tests see to that): the main dialog is made active again.
QDialog& openDetails(MixerFixture& fx)
{
    QApplication::setActiveWindow(&fx.dlg());
    QTest::keyClick(fx.dlg().windowHandle(), Qt::Key_I, Qt::ControlModifier);
    QDialog& details = fx.find<QDialog>("IDD_DETAILS");
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(&fx.dlg());
    return details;
}

template <typename T> T& in(QDialog& details, const char* name) { return control<T>(details, name); }

QString textIn(QDialog& details, const char* name) { return in<QLabel>(details, name).text(); }

// What a sample line or swatch is drawn in: text colour and background.
QPair<QString, QString> drawnIn(QDialog& details, const char* name)
{
    const auto* label = qobject_cast<ColorLabel*>(&in<QLabel>(details, name));
    return label ? qMakePair(label->textColor().name(), label->backgroundColor().name()) : QPair<QString, QString>();
}

void clickSwatch(QListWidget& strip, int index)
{
    QVERIFY(index < strip.count());
    QTest::mouseClick(strip.viewport(), Qt::LeftButton, {}, strip.visualItemRect(strip.item(index)).center());
}

// The codes a strip's swatches name, in order.
QStringList swatchNames(QListWidget& strip)
{
    QStringList names;
    for (int i = 0; i < strip.count(); ++i)
        names << strip.item(i)->data(Qt::AccessibleTextRole).toString();
    return names;
}

void paste(MixerFixture& fx, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    fx.dlg().OnPasteColor();
}

void recallCell(MixerFixture& fx, int index)
{
    QTest::mouseClick(fx.dlg().windowHandle(), Qt::RightButton, {}, huemix::paletteCellBox(index).center());
}

using Change = std::function<void(MixerFixture&)>;

huemix::Color colorOf(QRgb rgb) { return huemix::Color(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

double contrast(QRgb first, QRgb second) { return huemix::contrastRatio(colorOf(first), colorOf(second)); }

} // namespace

void TestDetails::initTestCase() { initMixerTestCase(); }

void TestDetails::cleanup() { QGuiApplication::clipboard()->clear(); }

// Start-up and a close without it build nothing, read nothing and write
// nothing of the window.
void TestDetails::nothingIsBuiltUntilItOpens()
{
    MixerFixture fx(settingsWith());
    fx.open();
    QVERIFY(!detailsOf(fx));
    fx.clickExit();
    QVERIFY(!fx.settingsBytes().contains("[Details]"));
    QVERIFY(!QFileInfo::exists(historyPath(fx)));
}

// Frames on a 1280 x 1024 screen (an 800 x 600 one in the last row).
void TestDetails::placedBesideTheMainDialog_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("place");
    const QRect screen(0, 0, 1280, 1024);
    QTest::newRow("right") << QRect(100, 100, 487, 180) << QSize(500, 400) << screen << QPoint(595, 100);
    QTest::newRow("left, no room on the right")
        << QRect(700, 100, 487, 180) << QSize(500, 400) << screen << QPoint(192, 100);
    QTest::newRow("below, no room beside")
        << QRect(400, 100, 487, 180) << QSize(500, 400) << screen << QPoint(400, 288);
    QTest::newRow("above, none beside or below")
        << QRect(400, 600, 487, 180) << QSize(500, 500) << screen << QPoint(400, 92);
    QTest::newRow("kept on the screen") << QRect(100, 700, 487, 180) << QSize(500, 400) << screen << QPoint(595, 624);
    QTest::newRow("no room at all: inside the screen")
        << QRect(160, 160, 480, 280) << QSize(740, 480) << QRect(0, 0, 800, 600) << QPoint(60, 120);
    // Centred on 1366 x 768, nothing fits beside it: the bottom left corner
    // covers 359 x 111 pixels of it, the clamped place on the right 364 x 158.
    QTest::newRow("no room beside: the corner that covers least")
        << QRect(442, 303, 487, 158) << QSize(801, 418) << QRect(0, 0, 1366, 768) << QPoint(0, 350);
    QTest::newRow("no room beside, the owner high: below, a little over it")
        << QRect(442, 200, 487, 158) << QSize(801, 418) << QRect(0, 0, 1366, 768) << QPoint(0, 350);
}

void TestDetails::placedBesideTheMainDialog()
{
    QFETCH(QRect, owner);
    QFETCH(QSize, size);
    QFETCH(QRect, screen);
    QTEST(besidePlace(owner, size, screen), "place");
}

void TestDetails::opensWithoutTakingTheFocus_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Ctrl+I on a trackbar") << QStringLiteral("IDC_SLIDER_GREEN") << false;
    QTest::newRow("Ctrl+I in a template edit") << QStringLiteral("IDC_COPYFORMAT2") << false;
    QTest::newRow("the menu item") << QStringLiteral("IDC_SLIDER_RED") << true;
}

// A tool window of the main dialog, titled, shown without asking for the focus.
void TestDetails::opensWithoutTakingTheFocus()
{
    QFETCH(QString, focus);
    QFETCH(bool, byMenu);
    MixerFixture fx(settingsWith("[Huemix]\nExWindow=1\n"));
    fx.open();
    QWidget* focused = &fx.find<QWidget>(focus.toLatin1().constData());
    focused->setFocus();
    if (byMenu) {
        QTest::mouseClick(fx.dlg().windowHandle(), Qt::RightButton, {}, emptySpot());
        auto* menu = &fx.find<QMenu>("ContextMenu");
        menu->actions().last()->trigger();
        QVERIFY(menu->actions().last()->text().startsWith(QLatin1String("Colour details")));
        menu->hide();
    } else {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
    }
    QDialog* details = detailsOf(fx);
    QVERIFY(details);
    QVERIFY(details->isVisible());
    QCOMPARE(details->windowTitle(), QStringLiteral("Colour details"));
    QCOMPARE(details->windowType(), Qt::Tool);
    QCOMPARE(details->parentWidget(), &fx.dlg());
    QVERIFY(!details->isModal());
    // Asks the window manager not to activate it (end-to-end: the focus stays).
    QVERIFY(details->testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(fx.dlg().focusWidget(), focused);
}

void TestDetails::followsTheColorLive_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("ratio");
    QTest::newRow("a trackbar step") << Change([](MixerFixture& fx) {
        auto& red = fx.find<QSlider>("IDC_SLIDER_RED");
        red.setFocus();
        QTest::keyClick(&red, Qt::Key_Right);
    }) << QStringLiteral("#3499ff") << QStringLiteral("2.93:1");
    QTest::newRow("a drag, step by step") << Change([](MixerFixture& fx) {
        auto& blue = fx.find<QSlider>("IDC_SLIDER_BLUE");
        for (int value = 254; value >= 200; --value)
            blue.triggerAction(QAbstractSlider::SliderSingleStepSub);
    }) << QStringLiteral("#3399c8") << QStringLiteral("3.21:1");
    QTest::newRow("a recall") << Change([](MixerFixture& fx) { recallCell(fx, 0); }) << QStringLiteral("#800000")
                              << QStringLiteral("10.94:1");
    QTest::newRow("a paste") << Change([](MixerFixture& fx) { paste(fx, QStringLiteral("#767676")); })
                             << QStringLiteral("#767676") << QStringLiteral("4.54:1");
    QTest::newRow("a colour given") << Change([](MixerFixture& fx) { fx.dlg().SelectColor(COLORREF(0x000000)); })
                                    << QStringLiteral("#000000") << QStringLiteral("21.00:1");
}

// Every change reaches the window within a frame, each figure from the new colour.
void TestDetails::followsTheColorLive()
{
    QFETCH(Change, change);
    QFETCH(QString, code);
    QFETCH(QString, ratio);
    MixerFixture fx(settingsWith());
    fx.open();
    QDialog& details = openDetails(fx);
    QCOMPARE(textIn(details, "DetailsHex"), QStringLiteral("#3399ff"));
    change(fx);
    QTRY_COMPARE(textIn(details, "DetailsHex"), code);
    QCOMPARE(textIn(details, "DetailsRatio"), ratio);
    QCOMPARE(drawnIn(details, "DetailsSampleSmall").first, code);
    QCOMPARE(drawnIn(details, "DetailsSampleLarge").first, code);
}

// A cell stored while the window is open shows in its strips at once.
void TestDetails::followsWhatIsStoredInTheCells()
{
    MixerFixture fx(settingsWith());
    fx.open();
    QDialog& details = openDetails(fx);
    auto& cells = in<QListWidget>(details, "DetailsBackgroundCells");
    QCOMPARE(cells.count(), huemix::kPaletteCells);
    QCOMPARE(cells.item(3)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Cell 4, ") + huemix::formatColorCode(fx.dlg().Palette()[3], huemix::CodeStyle::Lower));
    QTest::mouseClick(fx.dlg().windowHandle(), Qt::LeftButton, {}, huemix::paletteCellBox(3).center());
    QCOMPARE(cells.item(3)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Cell 4, #3399ff"));
    auto& achromatopsia = in<QListWidget>(details, "DetailsAchromatopsia");
    QCOMPARE(achromatopsia.item(3)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Cell 4, #969696"));
}

// The Palette page shows the cells as they are when it opens, and a store
// while it shows.
void TestDetails::palettePageFollowsTheCells()
{
    MixerFixture fx(settingsWith());
    fx.open();
    QDialog& details = openDetails(fx);
    auto& pages = in<QTabWidget>(details, "DetailsPages");
    QCOMPARE(pages.tabText(2), QStringLiteral("Palette"));
    auto& grid = in<QTableWidget>(details, "PaletteGrid");
    const auto said = [&grid](int row, int column) {
        return grid.item(row, column)->data(Qt::AccessibleTextRole).toString();
    };
    fx.dlg().SelectColor(huemix::Color(0xFF, 0xFF, 0xFF));
    QTest::mouseClick(fx.dlg().windowHandle(), Qt::LeftButton, {}, huemix::paletteCellBox(16).center());
    pages.setCurrentIndex(2);
    fx.dlg().SelectColor(huemix::Color(0x76, 0x76, 0x76));
    QTest::mouseClick(fx.dlg().windowHandle(), Qt::LeftButton, {}, huemix::paletteCellBox(2).center());
    QCOMPARE(said(2, 16), QStringLiteral("Cell 3 on cell 17, 4.54:1, AA"));
}

void TestDetails::everyModelLineReadsBack_data()
{
    QTest::addColumn<QString>("color");
    for (const char* code : {"#3399ff", "#000000", "#ffffff", "#123456", "#ff0000", "#0e0408"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// Each line's Copy puts its text on the clipboard, and pasting that text
// back makes the very colour current again.
void TestDetails::everyModelLineReadsBack()
{
    QFETCH(QString, color);
    MixerFixture fx(settingsWith());
    fx.open();
    QDialog& details = openDetails(fx);
    paste(fx, color);
    const COLORREF current = fx.trackbarColor();
    QStringList texts;
    for (const char* line : kModelLines) {
        QTRY_COMPARE(textIn(details, "DetailsHex"), color);
        QTest::mouseClick(&in<QPushButton>(details, (QByteArray(line) + "Copy").constData()), Qt::LeftButton);
        const QString text = QGuiApplication::clipboard()->text();
        QCOMPARE(text, textIn(details, line));
        texts << text;
        fx.dlg().SelectColor(COLORREF(0x808080));
        fx.dlg().OnPasteColor();
        QCOMPARE(fx.trackbarColor(), current);
    }
    QCOMPARE(texts.first(), color);
    QVERIFY(texts.last().startsWith(QLatin1String("cmyk(")));
}

// The hex line writes its digits as the code field does, and its Copy
// copies them so; Copy as keeps CSS's lower case.
void TestDetails::hexLineFollowsTheCodeStyle()
{
    MixerFixture fx(settingsWith());
    fx.open();
    QDialog& details = openDetails(fx);
    QCOMPARE(textIn(details, "DetailsHex"), QStringLiteral("#3399ff"));
    MixerOptions capitals = fx.dlg().Options();
    capitals.m_nCodeStyle = 1;
    fx.dlg().SetOptions(capitals);
    QTRY_COMPARE(textIn(details, "DetailsHex"), QStringLiteral("#3399FF"));
    QCOMPARE(in<QLabel>(details, "DetailsSwatch").accessibleName(), QStringLiteral("#3399FF"));
    QCOMPARE(in<QPushButton>(details, "DetailsHexCopy").accessibleName(), QStringLiteral("Copy #3399FF"));
    QTest::mouseClick(&in<QPushButton>(details, "DetailsHexCopy"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#3399FF"));
    QTest::mouseClick(fx.dlg().windowHandle(), Qt::RightButton, {}, emptySpot());
    QMenu& copyAs = fx.find<QMenu>("CopyAsMenu");
    QCOMPARE(copyAs.actions().first()->data().toString(), QStringLiteral("#3399ff"));
    fx.find<QMenu>("ContextMenu").hide();
}

// A copy says "Copied" on its button, which keeps its size, and in its
// accessible name (the change reaches a reader as an event: details.sh);
// after a moment the button says Copy again, named by the line's text, a
// colour changed meanwhile included.
void TestDetails::copySaysCopiedForAMoment()
{
    MixerFixture fx(settingsWith());
    fx.open();
    QDialog& details = openDetails(fx);
    auto& copy = in<QPushButton>(details, "DetailsRgbCopy");
    const QSize size = copy.size();
    QElapsedTimer shown;
    QTest::mouseClick(&copy, Qt::LeftButton);
    shown.start();
    QCOMPARE(QGuiApplication::clipboard()->text(), textIn(details, "DetailsRgb"));
    QCOMPARE(copy.text(), QStringLiteral("Copied"));
    QCOMPARE(copy.size(), size);
    QCOMPARE(QAccessible::queryAccessibleInterface(&copy)->text(QAccessible::Name), QStringLiteral("Copied"));
    QCOMPARE(in<QPushButton>(details, "DetailsHslCopy").text(), QStringLiteral("Copy"));
    fx.dlg().SelectColor(COLORREF(0x000000));
    QTRY_COMPARE(textIn(details, "DetailsRgb"), QStringLiteral("rgb(0 0 0)"));
    QCOMPARE(copy.accessibleName(), QStringLiteral("Copied"));
    QTRY_COMPARE(copy.text(), QStringLiteral("Copy"));
    QVERIFY2(shown.elapsed() >= 1400, qPrintable(QString::number(shown.elapsed())));
    QCOMPARE(copy.accessibleName(), QStringLiteral("Copy rgb(0 0 0)"));
    QCOMPARE(copy.size(), size);
}

void TestDetails::namesTheColor_data()
{
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("name");
    QTest::newRow("exact") << QStringLiteral("#6495ed") << QStringLiteral("= cornflowerblue");
    QTest::newRow("near") << QStringLiteral("#3399ff") << QStringLiteral("≈ dodgerblue");
}

// The nearest CSS name; the traditional Japanese one only with the Japanese
// language (tst_language shows it there).
void TestDetails::namesTheColor()
{
    QFETCH(QString, color);
    QFETCH(QString, name);
    MixerFixture fx(settingsWith());
    fx.open();
    QDialog& details = openDetails(fx);
    paste(fx, color);
    QTRY_COMPARE(textIn(details, "DetailsName"), name);
    QVERIFY(!details.findChild<QLabel*>(QStringLiteral("DetailsJapaneseName")));
}

// The fix for the chosen level, with its code as the code field writes it
// and its ratio; pressed, it becomes the colour as a recall does, and the
// newest of the history. Where no lightness passes, the button says so.
void TestDetails::nearestPassingIsOfferedAndApplied()
{
    MixerFixture fx(settingsWith());
    fx.open();
    QDialog& details = openDetails(fx);
    auto& fix = in<QPushButton>(details, "DetailsNearestPassing");
    paste(fx, QStringLiteral("#ffffff"));
    QTRY_COMPARE(fix.text(), QStringLiteral("Use #767676 (4.54:1)"));
    QVERIFY(fix.isEnabled());
    QVERIFY(!fix.icon().isNull());
    QTest::mouseClick(&fix, Qt::LeftButton);
    QCOMPARE(fx.trackbarColor(), COLORREF(0x76, 0x76, 0x76));
    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), QStringLiteral("#767676"));
    QTRY_COMPARE(textIn(details, "DetailsRatio"), QStringLiteral("4.54:1"));
    QCOMPARE(fix.text(), QStringLiteral("Passes as it is"));
    QVERIFY(!fix.isEnabled());
    QCOMPARE(swatchNames(in<QListWidget>(details, "DetailsHistoryStrip")).first(), QStringLiteral("#767676"));

    auto& level = in<QComboBox>(details, "DetailsLevel");
    level.setCurrentIndex(2);
    QCOMPARE(level.currentText(), QStringLiteral("AAA normal text"));
    QCOMPARE(fix.text(), QStringLiteral("Use #595959 (7.00:1)"));

    // On #777777 neither black (4.68:1) nor white (4.47:1) reaches 7.
    clickSwatch(in<QListWidget>(details, "DetailsBackgroundCells"), 6);
    QCOMPARE(fix.text(), QStringLiteral("No lightness passes"));
    QVERIFY(!fix.isEnabled());
    QVERIFY(fix.icon().isNull());
}

// White at first, black by one click, or a cell of the strip: a click there
// chooses the background and neither stores nor recalls.
void TestDetails::backgroundIsWhiteBlackOrACell()
{
    MixerFixture fx(settingsWith());
    fx.open();
    QDialog& details = openDetails(fx);
    const auto palette = fx.dlg().Palette();
    QVERIFY(in<QPushButton>(details, "DetailsWhite").isChecked());
    QCOMPARE(textIn(details, "DetailsRatio"), QStringLiteral("2.94:1"));
    QCOMPARE(textIn(details, "DetailsLightness"), QStringLiteral("Lc 55.4"));

    QTest::mouseClick(&in<QPushButton>(details, "DetailsBlack"), Qt::LeftButton);
    QCOMPARE(textIn(details, "DetailsRatio"), QStringLiteral("7.14:1"));
    QVERIFY(textIn(details, "DetailsLightness").startsWith(QLatin1String("Lc -")));
    QVERIFY(in<QPushButton>(details, "DetailsBlack").isChecked());
    QVERIFY(!in<QPushButton>(details, "DetailsWhite").isChecked());
    QCOMPARE(drawnIn(details, "DetailsSampleLarge"), qMakePair(QStringLiteral("#3399ff"), QStringLiteral("#000000")));

    clickSwatch(in<QListWidget>(details, "DetailsBackgroundCells"), 0);
    QCOMPARE(textIn(details, "DetailsRatio"), QStringLiteral("3.72:1"));
    QVERIFY(!in<QPushButton>(details, "DetailsBlack").isChecked());
    QCOMPARE(fx.trackbarColor(), kColor);
    QCOMPARE(fx.dlg().Palette(), palette);

    // The chosen cell changes: so does the background.
    QTest::mouseClick(fx.dlg().windowHandle(), Qt::LeftButton, {}, huemix::paletteCellBox(0).center());
    QCOMPARE(textIn(details, "DetailsRatio"), QStringLiteral("1.00:1"));

    QTest::mouseClick(&in<QPushButton>(details, "DetailsWhite"), Qt::LeftButton);
    QCOMPARE(textIn(details, "DetailsRatio"), QStringLiteral("2.94:1"));
    QVERIFY(in<QListWidget>(details, "DetailsBackgroundCells").selectedItems().isEmpty());
}

// On white; the marks are judged on the ratio, not on its rounded text.
void TestDetails::passMarksOnTheRatio_data()
{
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QStringList>("marks");
    const QString pass = QStringLiteral("pass");
    const QString fail = QStringLiteral("fail");
    QTest::newRow("#767676") << QStringLiteral("#767676") << QStringLiteral("4.54:1")
                             << QStringList({pass, pass, fail, pass});
    QTest::newRow("#777777") << QStringLiteral("#777777") << QStringLiteral("4.47:1")
                             << QStringList({fail, pass, fail, fail});
    QTest::newRow("4.4999 shown as 4.49")
        << QStringLiteral("#a76744") << QStringLiteral("4.49:1") << QStringList({fail, pass, fail, fail});
    QTest::newRow("#595959") << QStringLiteral("#595959") << QStringLiteral("7.00:1")
                             << QStringList({pass, pass, pass, pass});
}

void TestDetails::passMarksOnTheRatio()
{
    QFETCH(QString, color);
    QFETCH(QString, ratio);
    QFETCH(QStringList, marks);
    MixerFixture fx(settingsWith());
    fx.open();
    QDialog& details = openDetails(fx);
    paste(fx, color);
    QTRY_COMPARE(textIn(details, "DetailsRatio"), ratio);
    const char* const names[] = {"DetailsAaNormal", "DetailsAaLarge", "DetailsAaaNormal", "DetailsAaaLarge"};
    const char* const levels[] = {"AA normal text", "AA large text", "AAA normal text", "AAA large text"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(textIn(details, names[i]), QLatin1String(levels[i]) + QLatin1String(": ") + marks[i]);
    QVERIFY(in<QLabel>(details, "DetailsRatio").accessibleDescription().contains(QLatin1String(levels[0])));
}

void TestDetails::escapeAndTheCloseButtonHideIt_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("close button") << false;
}

// Hidden, not gone: it opens again where it stood, and while hidden it
// follows nothing.
void TestDetails::escapeAndTheCloseButtonHideIt()
{
    QFETCH(bool, escape);
    MixerFixture fx(settingsWith());
    fx.open();
    QDialog& details = openDetails(fx);
    details.move(details.pos() + QPoint(30, 40));
    const QPoint place = details.pos();
    if (escape) {
        QApplication::setActiveWindow(&details);
        in<QPushButton>(details, "DetailsWhite").setFocus();
        QTest::keyClick(&in<QPushButton>(details, "DetailsWhite"), Qt::Key_Escape);
    } else {
        details.close();
    }
    QVERIFY(!details.isVisible());
    QVERIFY(fx.dlg().isVisible());
    fx.dlg().SelectColor(COLORREF(0x000000));
    QCOMPARE(textIn(details, "DetailsHex"), QStringLiteral("#3399ff"));
    QCOMPARE(&openDetails(fx), &details);
    QVERIFY(details.isVisible());
    QCOMPARE(details.pos(), place);
    QCOMPARE(textIn(details, "DetailsHex"), QStringLiteral("#000000"));
}

void TestDetails::closesWithTheMainDialogAndOpensWhereItStood()
{
    MixerFixture fx(settingsWith());
    fx.open();
    QDialog& details = openDetails(fx);
    // Wholly on the offscreen platform's 800 x 600 screen.
    details.move(12, 34);
    fx.clickExit();
    QVERIFY(!details.isVisible());
    QCOMPARE(fx.storedValue(QStringLiteral("Details"), QStringLiteral("Left")), QStringLiteral("12"));
    QCOMPARE(fx.storedValue(QStringLiteral("Details"), QStringLiteral("Top")), QStringLiteral("34"));
    fx.restart();
    QCOMPARE(openDetails(fx).pos(), QPoint(12, 34));
}

// A place where part of the window would leave the screen is not taken: it
// opens where a first opening puts it.
void TestDetails::aPlacePartlyOffTheScreenIsNotTaken()
{
    MixerFixture first(settingsWith());
    first.open();
    const QPoint beside = openDetails(first).pos();
    MixerFixture fx(settingsWith("[Details]\nLeft=123\nTop=234\n"));
    fx.open();
    QDialog& details = openDetails(fx);
    QCOMPARE(details.pos(), beside);
    QVERIFY(details.screen()->availableGeometry().contains(details.frameGeometry()));
}

// The window's section comes last; every line before it stays, in its place.
void TestDetails::otherSettingsStayAsTheyWere()
{
    const QByteArray before = "; mine\n[Other]\nkey=value\n" + settingsWith() + "[Huemix]\nExWindow=1\n";
    MixerFixture fx(before);
    fx.open();
    openDetails(fx);
    fx.clickExit();
    const QByteArray after = fx.settingsBytes();
    const QList<QByteArray> lines = before.split('\n');
    qsizetype from = 0;
    for (const QByteArray& line : lines) {
        if (line.isEmpty() || line.startsWith("ExWindow") || line.startsWith("[Huemix]") || line.startsWith("RGB"))
            continue;
        from = after.indexOf(line, from);
        QVERIFY2(from >= 0, line.constData());
    }
    QVERIFY(after.indexOf("[Details]") > after.lastIndexOf("[Color]"));
}

// Until a colour comes, a line in the strip's place says there is none, as
// a label a screen reader reads.
void TestDetails::anEmptyHistorySaysSo()
{
    MixerFixture fx(settingsWith());
    fx.open();
    QDialog& details = openDetails(fx);
    auto& none = in<QLabel>(details, "DetailsHistoryNone");
    auto& strip = in<QListWidget>(details, "DetailsHistoryStrip");
    QVERIFY(none.isVisible());
    QCOMPARE(none.text(), QStringLiteral("No colours yet"));
    QAccessibleInterface* said = QAccessible::queryAccessibleInterface(&none);
    QVERIFY(said && !said->state().invisible);
    QCOMPARE(said->text(QAccessible::Name), QStringLiteral("No colours yet"));
    QCOMPARE(none.size(), strip.size());
    const QSize size = details.size();
    paste(fx, QStringLiteral("#102030"));
    QVERIFY(!none.isVisible());
    QVERIFY(strip.isVisible());
    QCOMPARE(details.size(), size);
}

// Pick, paste, drop, a recall, a colour given: newest first, no repeat in a
// row; the trackbars alone add nothing.
void TestDetails::historyHoldsColorsMadeCurrentFromOutside()
{
    MixerFixture fx(settingsWith());
    fx.open();
    QDialog& details = openDetails(fx);
    auto& strip = in<QListWidget>(details, "DetailsHistoryStrip");
    QCOMPARE(strip.count(), 0);
    paste(fx, QStringLiteral("#102030"));
    paste(fx, QStringLiteral("#102030"));
    recallCell(fx, 0);
    auto& red = fx.find<QSlider>("IDC_SLIDER_RED");
    red.setFocus();
    QTest::keyClick(&red, Qt::Key_Right);
    fx.dlg().SelectColor(COLORREF(0x010203));
    QCOMPARE(swatchNames(strip),
             QStringList({QStringLiteral("#030201"), QStringLiteral("#800000"), QStringLiteral("#102030")}));
}

// A click on the history, or Enter on it, makes that colour current, and
// the list stays put.
void TestDetails::historyClickMakesAColorCurrent()
{
    MixerFixture fx(settingsWith());
    fx.open();
    QDialog& details = openDetails(fx);
    paste(fx, QStringLiteral("#102030"));
    paste(fx, QStringLiteral("#405060"));
    auto& strip = in<QListWidget>(details, "DetailsHistoryStrip");
    clickSwatch(strip, 1);
    QCOMPARE(fx.trackbarColor(), COLORREF(0x10, 0x20, 0x30));
    QTRY_COMPARE(textIn(details, "DetailsHex"), QStringLiteral("#102030"));
    QCOMPARE(swatchNames(strip), QStringList({QStringLiteral("#405060"), QStringLiteral("#102030")}));
    // By keys: the arrows to a swatch, Enter.
    QApplication::setActiveWindow(&details);
    strip.setFocus();
    strip.setCurrentRow(1);
    QTest::keyClick(&strip, Qt::Key_Left);
    QTest::keyClick(&strip, Qt::Key_Return);
    QCOMPARE(fx.trackbarColor(), COLORREF(0x40, 0x50, 0x60));
    QCOMPARE(swatchNames(strip), QStringList({QStringLiteral("#405060"), QStringLiteral("#102030")}));
}

// Written at exit, one code a line, newest first, twenty at most; read back
// at the next start.
void TestDetails::historyKeepsTwentyAcrossARestart()
{
    MixerFixture fx(settingsWith());
    fx.open();
    for (int i = 1; i <= 22; ++i)
        fx.dlg().SelectColor(COLORREF(i, 0, 0));
    fx.clickExit();
    const QList<QByteArray> lines = readFile(historyPath(fx)).split('\n');
    QCOMPARE(lines.size(), 21);
    QCOMPARE(lines.first(), QByteArray("#160000"));
    QCOMPARE(lines.at(19), QByteArray("#030000"));
    QCOMPARE(lines.last(), QByteArray());
    fx.restart();
    QDialog& details = openDetails(fx);
    const QStringList names = swatchNames(in<QListWidget>(details, "DetailsHistoryStrip"));
    QCOMPARE(names.size(), 20);
    QCOMPARE(names.first(), QStringLiteral("#160000"));
}

void TestDetails::brokenHistoryFileIsIgnoredAndKept_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<int>("read");
    QTest::addColumn<QByteArray>("written");
    // A damaged history keeps its good lines.
    QTest::newRow("a word") << QByteArray("#102030\nblue\n") << false << 1 << QByteArray("#405060\n#102030\n");
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << false << 0 << QByteArray("#405060\n");
    QTest::newRow("too large") << QByteArray(200 * 1024, '#') << false << 0 << QByteArray("#405060\n");
    QTest::newRow("a folder") << QByteArray() << true << 0 << QByteArray();
}

// Read as no history (or its good lines), and left as it is while there is
// nothing to write; once a colour is made current, the file is replaced (a
// folder stays).
void TestDetails::brokenHistoryFileIsIgnoredAndKept()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folder);
    QFETCH(int, read);
    QFETCH(QByteArray, written);
    MixerFixture fx(settingsWith());
    const QString path = historyPath(fx);
    QVERIFY(folder ? QDir().mkpath(path) : writeFile(path, bytes));
    fx.open();
    QCOMPARE(in<QListWidget>(openDetails(fx), "DetailsHistoryStrip").count(), read);
    fx.clickExit();
    QCOMPARE(QFileInfo(path).isDir(), folder);
    if (!folder)
        QCOMPARE(readFile(path), bytes);
    fx.restart();
    paste(fx, QStringLiteral("#405060"));
    fx.clickExit();
    QCOMPARE(QFileInfo(path).isDir(), folder);
    if (!folder)
        QCOMPARE(readFile(path), written);
}

// From the first control, Tab visits every control that takes the focus,
// each with a name a screen reader can say.
void TestDetails::everythingIsReachableByTabAndNamed()
{
    MixerFixture fx(settingsWith());
    fx.open();
    QDialog& details = openDetails(fx);
    paste(fx, QStringLiteral("#102030"));
    QApplication::setActiveWindow(&details);
    QVERIFY(QTest::qWaitForWindowActive(&details));
    QList<QWidget*> reached;
    QWidget* first = details.nextInFocusChain();
    while (!(first->focusPolicy() & Qt::TabFocus) || !first->isVisibleTo(&details))
        first = first->nextInFocusChain();
    first->setFocus();
    for (int i = 0; i < 200 && !reached.contains(QApplication::focusWidget()); ++i) {
        reached << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QVERIFY(!reached.isEmpty());
    for (QWidget* widget : details.findChildren<QWidget*>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(&details) || !widget->isEnabled())
            continue;
        QVERIFY2(reached.contains(widget), qPrintable(widget->objectName()));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(face && !face->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
    }
    for (const char* strip : {"DetailsHistoryStrip", "DetailsBackgroundCells", "DetailsProtanopia"}) {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&in<QListWidget>(details, strip));
        QVERIFY(list && list->childCount() > 0);
        QVERIFY2(!list->child(0)->text(QAccessible::Name).isEmpty(), strip);
    }
}

void TestDetails::focusMarkStandsOut_data()
{
    QTest::addColumn<QString>("strip");
    QTest::addColumn<QRgb>("color");
    for (const QRgb color : {0x000000u, 0x000080u, 0x800000u, 0x777777u, 0xffff00u, 0xffffffu})
        QTest::addRow("cell %06x", color) << QStringLiteral("DetailsBackgroundCells") << color;
    QTest::newRow("history, black") << QStringLiteral("DetailsHistoryStrip") << QRgb(0x000000);
}

// Going in from each side of the focused swatch, past its outline: a pixel
// that focus changed stands out 3:1 from what was there, and one 3:1 from
// what lies around the strip; the swatch still shows in the middle.
void TestDetails::focusMarkStandsOut()
{
    QFETCH(QString, strip);
    QFETCH(QRgb, color);
    MixerFixture fx(settingsWith());
    fx.open();
    QDialog& details = openDetails(fx);
    fx.dlg().SelectColor(COLORREF(qRed(color), qGreen(color), qBlue(color)));
    // A left click stores the colour in the cell.
    QTest::mouseClick(fx.dlg().windowHandle(), Qt::LeftButton, {}, huemix::paletteCellBox(0).center());
    auto& swatches = in<QListWidget>(details, strip.toLatin1().constData());
    swatches.selectionModel()->setCurrentIndex(swatches.model()->index(0, 0), QItemSelectionModel::NoUpdate);
    const QRect box = swatches.visualItemRect(swatches.item(0));
    const QImage unfocused = swatches.viewport()->grab(box).toImage();
    QApplication::setActiveWindow(&details);
    swatches.setFocus();
    QTRY_VERIFY(swatches.hasFocus());
    const QImage focused = swatches.viewport()->grab(box).toImage();
    const QRgb around = swatches.palette().color(QPalette::Window).rgb();
    const QPoint middle(box.width() / 2, box.height() / 2);
    QCOMPARE(focused.pixel(middle) & 0xffffff, color);
    const QPoint sides[][2] = {{QPoint(1, middle.y()), QPoint(1, 0)},
                               {QPoint(box.width() - 2, middle.y()), QPoint(-1, 0)},
                               {QPoint(middle.x(), 1), QPoint(0, 1)},
                               {QPoint(middle.x(), box.height() - 2), QPoint(0, -1)}};
    for (const auto& [from, step] : sides) {
        bool fromSwatch = false;
        bool fromAround = false;
        for (QPoint at = from; at != middle; at += step) {
            const QRgb now = focused.pixel(at);
            fromSwatch |= now != unfocused.pixel(at) && contrast(now, unfocused.pixel(at)) >= 3;
            fromAround |= contrast(now, around) >= 3;
        }
        QVERIFY2(fromSwatch && fromAround,
                 qPrintable(QStringLiteral("going in from %1,%2").arg(from.x()).arg(from.y())));
    }
}

QTEST_MAIN(TestDetails)
#include "tst_details.moc"

void TestDetails::factsAreTabStops_data()
{
    QTest::addColumn<QByteArray>("fact");
    for (const char* fact : {"DetailsName", "DetailsRatio", "DetailsLightness", "DetailsAaNormal", "DetailsAaLarge",
                             "DetailsAaaNormal", "DetailsAaaLarge"})
        QTest::newRow(fact) << QByteArray(fact);
}

// A screen reader reads what the focus reaches: the colour's name, the
// ratio, Lc and each mark, not only what it reads as the window opens.
void TestDetails::factsAreTabStops()
{
    QFETCH(QByteArray, fact);
    MixerFixture fx(settingsWith());
    fx.open();
    QDialog& details = openDetails(fx);
    QLabel& label = in<QLabel>(details, fact.constData());
    QVERIFY(label.focusPolicy() & Qt::TabFocus);
    QCOMPARE(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name), label.text());
}

// "Background:" is the name of the group of White, Black and the cells, not
// of White; the level box is described by the level it shows.
void TestDetails::backgroundNamesTheGroupAndTheLevelIsDescribed()
{
    MixerFixture fx(settingsWith());
    fx.open();
    QDialog& details = openDetails(fx);
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(&in<QWidget>(details, "DetailsBackground"));
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Background:"));
    QAccessibleInterface* white = QAccessible::queryAccessibleInterface(&in<QPushButton>(details, "DetailsWhite"));
    QCOMPARE(white->text(QAccessible::Name), QStringLiteral("White"));
    QVERIFY(white->relations(QAccessible::Label).isEmpty());
    QCOMPARE(white->parent(), group);

    auto& level = in<QComboBox>(details, "DetailsLevel");
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&level);
    QCOMPARE(box->text(QAccessible::Description), QStringLiteral("AA normal text"));
    level.setCurrentIndex(2);
    QCOMPARE(box->text(QAccessible::Description), QStringLiteral("AAA normal text"));
}

void TestDetails::whiteAndBlackAnswerAReadersActions_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("black");
    QTest::addColumn<QString>("ratio");
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString press = QAccessibleActionInterface::pressAction();
    QTest::newRow("Toggle on Black") << QByteArray("DetailsBlack") << toggle << true << "7.14:1";
    QTest::newRow("Press on Black") << QByteArray("DetailsBlack") << press << true << "7.14:1";
    // The chosen background stays chosen: it is no switch that turns off.
    QTest::newRow("Toggle on White, chosen") << QByteArray("DetailsWhite") << toggle << false << "2.94:1";
    QTest::newRow("Press on White, chosen") << QByteArray("DetailsWhite") << press << false << "2.94:1";
}

// A screen reader's Toggle chooses as a click does, and the checks say which
// background is chosen: never both.
void TestDetails::whiteAndBlackAnswerAReadersActions()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, action);
    QFETCH(bool, black);
    QFETCH(QString, ratio);
    MixerFixture fx(settingsWith());
    fx.open();
    QDialog& details = openDetails(fx);
    QAccessible::queryAccessibleInterface(&in<QPushButton>(details, button.constData()))
        ->actionInterface()
        ->doAction(action);
    // Press clicks as the mouse does, a moment later.
    QTRY_COMPARE(textIn(details, "DetailsRatio"), ratio);
    QTest::qWait(200);
    QCOMPARE(textIn(details, "DetailsRatio"), ratio);
    QCOMPARE(in<QPushButton>(details, "DetailsBlack").isChecked(), black);
    QCOMPARE(in<QPushButton>(details, "DetailsWhite").isChecked(), !black);
    QCOMPARE(QAccessible::queryAccessibleInterface(&in<QPushButton>(details, "DetailsBlack"))->state().checked, black);
}

// F6 from the main dialog to the details window and back, wherever the
// focus is in either.
void TestDetails::f6GoesToTheOtherWindowAndBack()
{
    MixerFixture fx(settingsWith());
    fx.open();
    QDialog& details = openDetails(fx);
    QTRY_COMPARE(QApplication::activeWindow(), &fx.dlg());
    QTest::keyClick(fx.dlg().windowHandle(), Qt::Key_F6);
    QTRY_COMPARE(QApplication::activeWindow(), &details);
    QTest::keyClick(details.windowHandle(), Qt::Key_F6);
    QTRY_COMPARE(QApplication::activeWindow(), &fx.dlg());
    // Hidden, the window is not gone to.
    details.hide();
    QTest::keyClick(fx.dlg().windowHandle(), Qt::Key_F6);
    QTest::qWait(100);
    QCOMPARE(QApplication::activeWindow(), &fx.dlg());
    QVERIFY(!details.isVisible());
}
