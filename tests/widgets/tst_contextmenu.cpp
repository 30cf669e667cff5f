#include "MixerFixture.h"
#include "ModalAnswer.h"
#include "mixer/ColorRef.h"
#include "mixer/ColorText.h"
#include "palette/CellGeometry.h"

#include <QAbstractEventDispatcher>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

// The menu of a right click on an empty spot of the main dialog.
class TestContextMenu final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void rightPressOpensTheMenuOnlyOnAnEmptySpot_data();
    void rightPressOpensTheMenuOnlyOnAnEmptySpot();
    void menuIsBuiltOnFirstUseWithItsCommandsAndCopyAs();
    void menuItemsRunTheirCommands_data();
    void menuItemsRunTheirCommands();
    void copyAsItemsShowWhatTheyCopy();
    void copyAsFollowsTheColor();
    void templateItemsShowAndChooseTheTemplates_data();
    void templateItemsShowAndChooseTheTemplates();
    void templateItemIsOneShortLine_data();
    void templateItemIsOneShortLine();
};

namespace {

// Red 0x56, green 0x34, blue 0x12; cell 0 holds another colour.
constexpr COLORREF kColor(0x123456);
constexpr COLORREF kCell0(0x102030);

QByteArray settingsWith(const QByteArray& options)
{
    return "[Huemix]\nExWindow=1\n" + options + "\n[Color]\nRGB=" + QByteArray::number(kColor.packed())
           + "\nPalette00=" + QByteArray::number(kCell0.packed()) + "\n";
}

// None before the first right press: the dialog builds its menu then.
QMenu* shownMenu(MixerFixture& fx)
{
    auto* menu = fx.dlg().findChild<QMenu*>(QStringLiteral("ContextMenu"));
    return menu && menu->isVisible() ? menu : nullptr;
}

QMenu* openMenu(MixerFixture& fx, QPoint point = emptySpot())
{
    QTest::mouseClick(fx.dlg().windowHandle(), Qt::RightButton, {}, point);
    return shownMenu(fx);
}

QStringList itemTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

void choose(QMenu* menu, int item)
{
    QAction* action = menu->actions().at(item);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

// What a right press does: open the menu, run a cell command, or nothing.
enum class Outcome { Menu, Recalls, Stores, Nothing };

} // namespace

Q_DECLARE_METATYPE(Outcome)

void TestContextMenu::initTestCase() { initMixerTestCase(); }

// A menu a test left open (an edit's own one) would take the next test's mouse.
void TestContextMenu::cleanup()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

void TestContextMenu::rightPressOpensTheMenuOnlyOnAnEmptySpot_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<QString>("control"); // pressed in its middle; none: at the point
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<Outcome>("outcome");

    const QByteArray none;
    const QByteArray doubled = "PaletteClick=1";
    const QByteArray swapped = "ButtonChange=1";
    const QPoint cell = huemix::paletteCellBox(0).center();
    const QPoint preview = huemix::previewBox().center();
    const QPoint empty = emptySpot();
    const QPoint insideFrame = spotInPaletteFrame();
    // The palette's own gaps: beside a cell, and under one in the upper row.
    const QPoint gap(huemix::paletteCellBox(0).right() + 1, cell.y());
    const QPoint betweenRows(cell.x(), huemix::paletteCellBox(0).bottom() + 1);
    QTest::newRow("empty spot") << none << QString() << empty << Outcome::Menu;
    QTest::newRow("label") << none << "LabelRed" << QPoint() << Outcome::Menu;
    QTest::newRow("inside the palette frame") << none << QString() << insideFrame << Outcome::Menu;
    QTest::newRow("gap between cells") << none << QString() << gap << Outcome::Menu;
    QTest::newRow("between the rows, double-click mode") << doubled << QString() << betweenRows << Outcome::Menu;
    QTest::newRow("empty spot, double-click mode") << doubled << QString() << empty << Outcome::Menu;
    QTest::newRow("empty spot, buttons swapped") << swapped << QString() << empty << Outcome::Menu;
    QTest::newRow("empty spot, window drag off") << QByteArray("DragMode=0") << QString() << empty << Outcome::Menu;
    QTest::newRow("cell") << none << QString() << cell << Outcome::Recalls;
    QTest::newRow("cell, buttons swapped") << swapped << QString() << cell << Outcome::Stores;
    QTest::newRow("cell, double-click mode") << doubled << QString() << cell << Outcome::Nothing;
    QTest::newRow("preview") << none << QString() << preview << Outcome::Nothing;
    QTest::newRow("button") << none << "IDC_SAVE" << QPoint() << Outcome::Nothing;
    QTest::newRow("trackbar") << none << "IDC_SLIDER_GREEN" << QPoint() << Outcome::Nothing;
    QTest::newRow("radio button") << none << "IDC_SELECT2" << QPoint() << Outcome::Nothing;
    // The edits keep their own text menus.
    QTest::newRow("value display") << none << "IDC_EDIT_CODE" << QPoint() << Outcome::Nothing;
    QTest::newRow("template edit") << none << "IDC_COPYFORMAT1" << QPoint() << Outcome::Nothing;
}

// The menu opens where no cell, preview or control is, whatever the palette
// options say; the cells keep their commands, and no window drag starts.
void TestContextMenu::rightPressOpensTheMenuOnlyOnAnEmptySpot()
{
    QFETCH(QByteArray, options);
    QFETCH(QString, control);
    QFETCH(QPoint, point);
    QFETCH(Outcome, outcome);

    MixerFixture fx(settingsWith(options));
    fx.open();
    if (!control.isEmpty())
        point = fx.find<QWidget>(qPrintable(control)).geometry().center();

    const QString message = messageShownBy([&] { openMenu(fx, point); });

    QCOMPARE(message, QString());
    QCOMPARE(shownMenu(fx) != nullptr, outcome == Outcome::Menu);
    QCOMPARE(fx.trackbarColor(), outcome == Outcome::Recalls ? kCell0 : kColor);
    QCOMPARE(fx.dlg().Palette()[0], outcome == Outcome::Stores ? kColor : kCell0);
    QVERIFY(QAbstractEventDispatcher::instance()->registeredTimers(&fx.dlg()).isEmpty());
}

// Nothing of the menu exists before the first right click; it opens at the
// pointer, and the next click opens the same menu again.
void TestContextMenu::menuIsBuiltOnFirstUseWithItsCommandsAndCopyAs()
{
    MixerFixture fx(settingsWith(QByteArray()));
    fx.open();
    QVERIFY(!fx.dlg().findChild<QMenu*>());

    QMenu* menu = openMenu(fx);

    QVERIFY(menu);
    QCOMPARE(itemTexts(menu),
             QStringList({QStringLiteral("Pick from screen\tCtrl+P"), QStringLiteral("Paste colour\tCtrl+V"),
                          QStringLiteral("Copy\tAlt+C"), QStringLiteral("Copy as"), QStringLiteral("Template"),
                          QStringLiteral("Save palette…\tCtrl+S"), QStringLiteral("Load palette…\tCtrl+O"),
                          QStringLiteral("Name this cell…\tF2"), QStringLiteral("Undo\tCtrl+Z"),
                          QStringLiteral("Redo\tCtrl+Shift+Z"), QStringLiteral("&Fill this row"),
                          QStringLiteral("Colours from an &image…"), QStringLiteral("&Reference colours…"),
                          QStringLiteral("Colour details\tCtrl+I")}));
    QCOMPARE(menu->geometry().topLeft(), fx.dlg().mapToGlobal(emptySpot()));
    menu->close();
    const QPoint elsewhere = emptySpot() + QPoint(0, 20);
    QCOMPARE(openMenu(fx, elsewhere), menu);
    QCOMPARE(menu->geometry().topLeft(), fx.dlg().mapToGlobal(elsewhere));
    QCOMPARE(fx.dlg().findChildren<QMenu*>().size(), 4);
}

void TestContextMenu::menuItemsRunTheirCommands_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<COLORREF>("color");
    QTest::addColumn<QString>("clipboardAfter");
    QTest::addColumn<QString>("message");

    QTest::newRow("paste a colour") << 1 << "rgb(51, 153, 255)" << COLORREF(51, 153, 255) << "rgb(51, 153, 255)"
                                    << "";
    QTest::newRow("paste no text") << 1 << "" << kColor << ""
                                   << "The clipboard holds no text.";
    QTest::newRow("copy") << 2 << "old" << kColor << "#563412"
                          << "";
}

// A chosen item runs the same command as its key.
void TestContextMenu::menuItemsRunTheirCommands()
{
    QFETCH(int, item);
    QFETCH(QString, clipboard);
    QFETCH(COLORREF, color);
    QFETCH(QString, clipboardAfter);
    QFETCH(QString, message);

    MixerFixture fx(settingsWith(QByteArray()));
    fx.open();
    QGuiApplication::clipboard()->setText(clipboard);
    QMenu* menu = openMenu(fx);
    QVERIFY(menu);

    QCOMPARE(messageShownBy([&] { choose(menu, item); }), message);

    QVERIFY(!menu->isVisible());
    QCOMPARE(fx.trackbarColor(), color);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
}

// For 86 52 18: hex, CSS Color 4's modern functions, three fractions. Each
// item copies what it shows, and each text reads back as the colour.
void TestContextMenu::copyAsItemsShowWhatTheyCopy()
{
    MixerFixture fx(settingsWith(QByteArray()));
    fx.open();
    QMenu* menu = openMenu(fx);
    QVERIFY(menu);
    QMenu* copyAs = &fx.find<QMenu>("CopyAsMenu");
    const QStringList texts = itemTexts(copyAs);
    QCOMPARE(texts.size(), 9);
    QCOMPARE(texts.first(4),
             QStringList({QStringLiteral("#563412"), QStringLiteral("rgb(86 52 18)"),
                          QStringLiteral("hsl(30.0 65.4% 20.4%)"), QStringLiteral("hwb(30.0 7.1% 66.3%)")}));
    const QStringList functions = {QStringLiteral("lab("), QStringLiteral("lch("), QStringLiteral("oklab("),
                                   QStringLiteral("oklch(")};
    for (int i = 0; i < functions.size(); ++i)
        QVERIFY2(texts[4 + i].startsWith(functions[i]), qPrintable(texts[4 + i]));
    QCOMPARE(texts.last(), QStringLiteral("0.337, 0.204, 0.071"));
    menu->close();

    for (int i = 0; i < texts.size(); ++i) {
        QGuiApplication::clipboard()->setText(QStringLiteral("old"));
        QAction* action = copyAs->actions().at(i);
        action->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), texts[i]);
        QCOMPARE(huemix::parseColorText(texts[i]), std::optional<huemix::Color>(kColor));
    }
    QCOMPARE(fx.trackbarColor(), kColor);
}

// The texts are those of the colour when the menu opens.
void TestContextMenu::copyAsFollowsTheColor()
{
    MixerFixture fx(settingsWith(QByteArray()));
    fx.open();
    openMenu(fx)->close();
    fx.dlg().SelectColor(COLORREF(51, 153, 255));
    openMenu(fx);
    QMenu* copyAs = &fx.find<QMenu>("CopyAsMenu");
    QCOMPARE(itemTexts(copyAs).at(2), QStringLiteral("hsl(210.0 100.0% 60.0%)"));
    QCOMPARE(itemTexts(copyAs).last(), QStringLiteral("0.200, 0.600, 1.000"));
}

void TestContextMenu::templateItemsShowAndChooseTheTemplates_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<int>("checked"); // before the choice; -1: none
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("copied");
    QTest::newRow("defaults, choose 4") << QByteArray() << 0 << 3 << "RGB(86, 52, 18)";
    QTest::newRow("stored 5, choose 1") << QByteArray("StringSelect=4") << 4 << 0 << "#563412";
    QTest::newRow("out of range, choose 2") << QByteArray("StringSelect=9") << -1 << 1 << "<font color=#563412>";
    QTest::newRow("choose the checked one") << QByteArray("StringSelect=2") << 2 << 2 << "<font color=#563412></font>";
}

// Five radio items after Copy as, each with its key and its template's text
// as the edit shows it, typed text included; the checked one is the radio
// button's; choosing one is a click on its radio button, Copy uses it.
void TestContextMenu::templateItemsShowAndChooseTheTemplates()
{
    QFETCH(QByteArray, options);
    QFETCH(int, checked);
    QFETCH(int, chosen);
    QFETCH(QString, copied);
    MixerFixture fx(settingsWith(options));
    fx.open();
    QMenu* menu = openMenu(fx);
    QVERIFY(menu);
    QMenu* templates = &fx.find<QMenu>("TemplateMenu");
    QCOMPARE(menu->actions().at(4)->menu(), templates);
    QCOMPARE(itemTexts(templates),
             QStringList({QStringLiteral("&1  #%r%g%b\tAlt+1"), QStringLiteral("&2  <font color=#%r%g%b>\tAlt+2"),
                          QStringLiteral("&3  <font color=#%r%g%b></font>\tAlt+3"),
                          QStringLiteral("&4  RGB($r, $g, $b)\tAlt+4"),
                          QStringLiteral("&5  RGB(0x%r, 0x%g, 0x%b)\tAlt+5")}));
    for (int i = 0; i < 5; ++i) {
        QAction* item = templates->actions().at(i);
        QVERIFY(item->isCheckable() && item->actionGroup() && item->actionGroup()->isExclusive());
        QCOMPARE(item->isChecked(), i == checked);
    }
    menu->close();

    templates->actions().at(chosen)->trigger();

    for (int i = 0; i < 5; ++i) {
        const auto& radio = fx.find<QRadioButton>(qPrintable(QStringLiteral("IDC_SELECT%1").arg(i + 1)));
        QCOMPARE(radio.isChecked(), i == chosen);
        QCOMPARE(radio.focusPolicy(), Qt::ClickFocus);
    }
    fx.find<QPushButton>("IDC_COPY").click();
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    openMenu(fx);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(templates->actions().at(i)->isChecked(), i == chosen);
}

void TestContextMenu::templateItemIsOneShortLine_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // the start of the item's text; a long one ends in an ellipsis
    QTest::newRow("ampersand") << "a&b %r"
                               << "&1  a&&b %r\t";
    QTest::newRow("tab") << "a\tb"
                         << "&1  a b\t";
    QTest::newRow("line break") << "a\nb"
                                << "&1  a b\t";
    QTest::newRow("long") << QString(5000, QLatin1Char('x')) << "&1  xxxx";
    QTest::newRow("long after a start") << QStringLiteral("<span style=\"color:#%r%g%b\">")
                                               + QString(300, QLatin1Char('y'))
                                        << "&1  <span style=\"color:#%r%g%b\">yy";
}

// A template typed in its edit shows in its item on one line, its
// ampersands as such, and a long one cut short with an ellipsis, the key
// still after it.
void TestContextMenu::templateItemIsOneShortLine()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    MixerFixture fx(settingsWith(QByteArray()));
    fx.open();
    fx.find<QLineEdit>("IDC_COPYFORMAT1").setText(typed);
    QVERIFY(openMenu(fx));
    QMenu* templates = &fx.find<QMenu>("TemplateMenu");
    const QString text = templates->actions().at(0)->text();
    QVERIFY2(text.startsWith(shown), qPrintable(text));
    QVERIFY2(text.endsWith(QLatin1String("\tAlt+1")), qPrintable(text));
    QCOMPARE(text.count(QLatin1Char('\t')), 1);
    QVERIFY(!text.contains(QLatin1Char('\n')));
    const bool cut = typed.size() > 100;
    QCOMPARE(text.contains(QStringLiteral("…")), cut);
    QVERIFY2(text.size() < 100, qPrintable(text));
    QVERIFY(templates->sizeHint().width() < 800);
}

QTEST_MAIN(TestContextMenu)
#include "tst_contextmenu.moc"
