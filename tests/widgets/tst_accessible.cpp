#include "MixerFixture.h"
#include "ModalAnswer.h"
#include "app/OptionDlg.h"
#include "mixer/ColorRef.h"
#include "palette/CellGeometry.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <functional>

// What screen readers are given, through Qt's own accessibility interfaces on
// the offscreen platform: the names, the palette's cells, their places and
// their actions. The events that tell of a change reach a reader only through
// a platform's bridge: tests/e2e/screen-reader.sh hears them over AT-SPI.
class TestAccessible final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyControlHasItsName_data();
    void everyControlHasItsName();
    void optionDialogNamesThePageSizeByItsLabel();
    void previewIsAnImageDescribedByTheCode_data();
    void previewIsAnImageDescribedByTheCode();
    void paletteIsAListOfFortyCells();
    void cellNamesWriteTheCodeAsTheCodeField_data();
    void cellNamesWriteTheCodeAsTheCodeField();
    void cellActionsDoWhatTheySay_data();
    void cellActionsDoWhatTheySay();
    void cellActionsWaitWhileADialogIsOpen();
    void focusedCellFollowsTheKeyboard();
    void colourDescribesTrackbarsAndCells_data();
    void colourDescribesTrackbarsAndCells();
    void newsIsSpokenAsANotification_data();
    void newsIsSpokenAsANotification();
};

namespace {

// Red 0x56, green 0x34, blue 0x12; cell 3 pure blue, cell 40 a grey; the
// panel shown.
constexpr COLORREF kColor(0x123456);

QByteArray settingsWith(const QByteArray& options)
{
    return "[Huemix]\nExWindow=1\n" + options + "[Color]\nRGB=1193046\nPalette02=16711680\nPalette39=8421504\n";
}
const QByteArray kSettings = settingsWith(QByteArray());

QAccessibleInterface* accessibleOf(MixerFixture& fx, const char* name)
{
    return QAccessible::queryAccessibleInterface(fx.dlg().findChild<QWidget*>(QString::fromLatin1(name)));
}

QAccessibleInterface* paletteOf(MixerFixture& fx) { return accessibleOf(fx, "PaletteArea"); }

QAccessibleInterface* cell(MixerFixture& fx, int index) { return paletteOf(fx)->child(index); }

} // namespace

void TestAccessible::initTestCase() { initMixerTestCase(); }

void TestAccessible::everyControlHasItsName_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::newRow("red trackbar") << QByteArray("IDC_SLIDER_RED") << "Red" << QAccessible::Slider;
    QTest::newRow("green trackbar") << QByteArray("IDC_SLIDER_GREEN") << "Green" << QAccessible::Slider;
    QTest::newRow("blue trackbar") << QByteArray("IDC_SLIDER_BLUE") << "Blue" << QAccessible::Slider;
    QTest::newRow("red value") << QByteArray("IDC_EDIT_RED") << "Red value" << QAccessible::EditableText;
    QTest::newRow("green value") << QByteArray("IDC_EDIT_GREEN") << "Green value" << QAccessible::EditableText;
    QTest::newRow("blue value") << QByteArray("IDC_EDIT_BLUE") << "Blue value" << QAccessible::EditableText;
    QTest::newRow("code") << QByteArray("IDC_EDIT_CODE") << "Colour code" << QAccessible::EditableText;
    QTest::newRow("preview") << QByteArray("PreviewArea") << "Preview" << QAccessible::Graphic;
    QTest::newRow("palette") << QByteArray("PaletteArea") << "Palette" << QAccessible::List;
    for (int i = 0; i < 5; ++i) {
        QTest::addRow("template %d", i + 1)
            << QByteArray(kTemplateEdits[i]) << QStringLiteral("Template %1").arg(i + 1) << QAccessible::EditableText;
        QTest::addRow("radio %d", i + 1) << QByteArray(kTemplateRadios[i])
                                         << QStringLiteral("Use template %1").arg(i + 1) << QAccessible::RadioButton;
    }
    QTest::newRow("Copy") << QByteArray("IDC_COPY") << "Copy" << QAccessible::Button;
    QTest::newRow("panel button") << QByteArray("IDC_COPYSTR") << "< CopyStr" << QAccessible::Button;
}

void TestAccessible::everyControlHasItsName()
{
    QFETCH(QByteArray, control);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    MixerFixture fx(kSettings);
    fx.open();
    QAccessibleInterface* iface = accessibleOf(fx, control.constData());
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->parent(), QAccessible::queryAccessibleInterface(&fx.dlg()));
}

void TestAccessible::optionDialogNamesThePageSizeByItsLabel()
{
    COptionDlg dlg;
    auto* label = dlg.findChild<QWidget*>(QStringLiteral("LabelPageSize"));
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(dlg.findChild<QLineEdit*>("IDC_OPT_PAGESIZE"));
    QCOMPARE(field->text(QAccessible::Name), QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name));
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("ｽﾗｲﾀﾞのﾍﾟｰｼﾞｻｲｽﾞ(1～255) :"));
}

void TestAccessible::previewIsAnImageDescribedByTheCode_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<QString>("code");
    QTest::newRow("capitals") << QByteArray() << "#FC0B0A";
    QTest::newRow("small letters") << QByteArray("CodeStyle=0\n") << "#fc0b0a";
}

// Described by the code field's text, and placed where the preview is drawn.
void TestAccessible::previewIsAnImageDescribedByTheCode()
{
    QFETCH(QByteArray, options);
    QFETCH(QString, code);
    MixerFixture fx("[Huemix]\n" + options + "[Color]\nRGB=" + QByteArray::number(0x0a0bfc) + "\n");
    fx.open();
    QAccessibleInterface* preview = accessibleOf(fx, "PreviewArea");
    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), code);
    QCOMPARE(preview->text(QAccessible::Description), code);
    QCOMPARE(preview->rect(), QRect(fx.dlg().mapToGlobal(huemix::previewBox().topLeft()), huemix::previewBox().size()));
    QCOMPARE(preview->childCount(), 0);
    QVERIFY(!preview->state().focusable);
}

// Forty children in order, upper row 1 to 20, lower row 21 to 40, each where
// its cell is drawn, with the actions Store and Recall.
void TestAccessible::paletteIsAListOfFortyCells()
{
    MixerFixture fx(kSettings);
    fx.open();
    QAccessibleInterface* palette = paletteOf(fx);
    QCOMPARE(palette->childCount(), 40);
    QCOMPARE(palette->rect(),
             QRect(fx.dlg().mapToGlobal(huemix::paletteArea().topLeft()), huemix::paletteArea().size()));
    for (int index = 0; index < 40; ++index) {
        QAccessibleInterface* item = cell(fx, index);
        QVERIFY(item);
        QCOMPARE(item, palette->child(index)); // one interface for each cell, asked again
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->parent(), palette);
        QCOMPARE(palette->indexOfChild(item), index);
        const QRect box = huemix::paletteCellBox(index);
        QCOMPARE(item->rect(), QRect(fx.dlg().mapToGlobal(box.topLeft()), box.size()));
        QCOMPARE(palette->childAt(item->rect().center().x(), item->rect().center().y()), item);
        QVERIFY(item->text(QAccessible::Name).startsWith(QStringLiteral("Cell %1, #").arg(index + 1)));
        QCOMPARE(item->actionInterface()->actionNames(), QStringList({"Store", "Recall"}));
        QCOMPARE(item->actionInterface()->localizedActionName(QStringLiteral("Recall")), QStringLiteral("Recall"));
    }
    QCOMPARE(cell(fx, 2)->text(QAccessible::Name), QStringLiteral("Cell 3, #0000FF"));
    QCOMPARE(cell(fx, 39)->text(QAccessible::Name), QStringLiteral("Cell 40, #808080"));
    QVERIFY(!palette->child(40));
}

void TestAccessible::cellNamesWriteTheCodeAsTheCodeField_data()
{
    QTest::addColumn<int>("codeStyle");
    QTest::addColumn<COLORREF>("color");
    QTest::addColumn<QString>("name");
    QTest::newRow("capitals") << 1 << COLORREF(0x0a0bfc) << "Cell 6, #FC0B0A";
    QTest::newRow("small letters") << 0 << COLORREF(0x0a0bfc) << "Cell 6, #fc0b0a";
    QTest::newRow("a value from outside, top byte set") << 1 << COLORREF(0x7f0000ff) << "Cell 6, #FF0000";
}

void TestAccessible::cellNamesWriteTheCodeAsTheCodeField()
{
    QFETCH(int, codeStyle);
    QFETCH(COLORREF, color);
    QFETCH(QString, name);
    MixerFixture fx("[Huemix]\nCodeStyle=" + QByteArray::number(codeStyle)
                    + "\n[Color]\nPalette05=" + QByteArray::number(qint64(color.packed())) + "\n");
    fx.open();
    QCOMPARE(cell(fx, 5)->text(QAccessible::Name), name);
}

void TestAccessible::cellActionsDoWhatTheySay_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<QString>("action");
    for (const char* action : {"Store", "Recall"}) {
        QTest::addRow("%s", action) << QByteArray() << QString::fromLatin1(action);
        QTest::addRow("%s, buttons swapped", action) << QByteArray("ButtonChange=1\n") << QString::fromLatin1(action);
        QTest::addRow("%s, double-click mode", action)
            << QByteArray("PaletteClick=1\nButtonChange=1\n") << QString::fromLatin1(action);
    }
}

// What a store or a recall click does, whatever the mouse options say: the
// cell, the trackbars, the preview, and the cell's name.
void TestAccessible::cellActionsDoWhatTheySay()
{
    QFETCH(QByteArray, options);
    QFETCH(QString, action);
    MixerFixture fx(settingsWith(options));
    fx.open();
    const auto cellsBefore = fx.dlg().Palette();
    cell(fx, 39)->actionInterface()->doAction(action);

    const bool stores = action == QLatin1String("Store");
    auto cellsExpected = cellsBefore;
    if (stores)
        cellsExpected[39] = kColor;
    QVERIFY(fx.dlg().Palette() == cellsExpected);
    const COLORREF current = stores ? kColor : COLORREF(0x808080);
    QCOMPARE(fx.trackbarColor(), current);
    QCOMPARE(fx.previewFill(), onScreen(current));
    QCOMPARE(fx.cellFill(39), onScreen(cellsExpected[39]));
    QCOMPARE(cell(fx, 39)->text(QAccessible::Name), stores ? QStringLiteral("Cell 40, #563412") : "Cell 40, #808080");
}

// While the options dialog is open over the main dialog, the cells take no
// command, as they take no click.
void TestAccessible::cellActionsWaitWhileADialogIsOpen()
{
    MixerFixture fx(kSettings);
    fx.open();
    const auto cellsBefore = fx.dlg().Palette();
    answerModal<COptionDlg>([&fx] { QTest::mouseClick(&fx.find<QPushButton>("IDC_OPTION"), Qt::LeftButton); },
                            [&fx](COptionDlg*) {
                                cell(fx, 39)->actionInterface()->doAction(QStringLiteral("Store"));
                                cell(fx, 39)->actionInterface()->doAction(QStringLiteral("Recall"));
                            });
    QVERIFY(fx.dlg().Palette() == cellsBefore);
    QCOMPARE(fx.trackbarColor(), kColor);
    cell(fx, 39)->actionInterface()->doAction(QStringLiteral("Store"));
    QCOMPARE(fx.dlg().Palette()[39], kColor);
}

// The cell the keyboard is on is the palette's focused child while the
// palette has the focus, and no cell is focused otherwise.
void TestAccessible::focusedCellFollowsTheKeyboard()
{
    MixerFixture fx(kSettings);
    fx.open();
    QWidget* palette = &fx.find<QWidget>("PaletteArea");
    QCOMPARE(paletteOf(fx)->focusChild(), nullptr);
    palette->setFocus(Qt::TabFocusReason);
    QVERIFY(paletteOf(fx)->state().focused);
    QCOMPARE(paletteOf(fx)->focusChild(), cell(fx, 0));
    QVERIFY(cell(fx, 0)->state().focused);

    QTest::keyClick(palette, Qt::Key_Right);
    QTest::keyClick(palette, Qt::Key_Down);
    QCOMPARE(paletteOf(fx)->focusChild(), cell(fx, 21));
    QVERIFY(cell(fx, 21)->state().focused);
    QVERIFY(!cell(fx, 0)->state().focused);

    fx.find<QSlider>("IDC_SLIDER_RED").setFocus(Qt::BacktabFocusReason);
    QVERIFY(!cell(fx, 21)->state().focused);
    QCOMPARE(paletteOf(fx)->focusChild(), nullptr);
}

QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"

void TestAccessible::colourDescribesTrackbarsAndCells_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("capitals") << QByteArray() << "Current colour #563412, ≈ maroon"
                              << "Current colour #0000FF, = blue";
    QTest::newRow("small letters") << QByteArray("CodeStyle=0\n") << "Current colour #563412, ≈ maroon"
                                   << "Current colour #0000ff, = blue";
}

// What Orca reads with a trackbar or a cell, and with "where am I": the
// colour with its nearest name, the same for every cell; it follows a recall.
void TestAccessible::colourDescribesTrackbarsAndCells()
{
    QFETCH(QByteArray, options);
    QFETCH(QString, before);
    QFETCH(QString, after);
    MixerFixture fx(settingsWith(options));
    fx.open();
    const auto described = [&fx] {
        QStringList texts;
        for (const char* trackbar : {"IDC_SLIDER_RED", "IDC_SLIDER_GREEN", "IDC_SLIDER_BLUE"})
            texts << accessibleOf(fx, trackbar)->text(QAccessible::Description);
        for (const int index : {0, 39})
            texts << cell(fx, index)->text(QAccessible::Description);
        return texts;
    };
    QCOMPARE(described(), QStringList(5, before));
    cell(fx, 2)->actionInterface()->doAction(QStringLiteral("Recall"));
    QCOMPARE(described(), QStringList(5, after));
}

void TestAccessible::newsIsSpokenAsANotification_data()
{
    using Act = std::function<void(MixerFixture&)>;
    QTest::addColumn<Act>("act");
    QTest::addColumn<QString>("news");
    QTest::newRow("store") << Act([](MixerFixture& fx) { cell(fx, 0)->actionInterface()->doAction("Store"); })
                           << "Cell 1, #563412";
    QTest::newRow("recall") << Act([](MixerFixture& fx) { cell(fx, 2)->actionInterface()->doAction("Recall"); })
                            << "Current colour #0000FF, = blue";
    QTest::newRow("paste") << Act([](MixerFixture& fx) {
        QGuiApplication::clipboard()->setText(QStringLiteral("rgb(255 153 255)"));
        fx.dlg().OnPasteColor();
    }) << "Current colour #FF99FF, ≈ violet";
    QTest::newRow("Copy") << Act([](MixerFixture& fx) { fx.dlg().OnCopy(); }) << "Copied #563412";
    QTest::newRow("panel closed") << Act([](MixerFixture& fx) { fx.dlg().OnCopyStr(); }) << "Templates hidden";
    QTest::newRow("panel closed and opened") << Act([](MixerFixture& fx) {
        fx.dlg().OnCopyStr();
        fx.dlg().OnCopyStr();
    }) << "Templates shown";
}

// What no control's own event carries is told by a notification that shows
// (Orca 43 speaks it wherever the focus is: tests/e2e/screen-reader-orca.sh
// hears it); its name is the news. It stands nowhere among the controls.
void TestAccessible::newsIsSpokenAsANotification()
{
    using Act = std::function<void(MixerFixture&)>;
    QFETCH(Act, act);
    QFETCH(QString, news);
    MixerFixture fx(kSettings);
    fx.open();
    act(fx);
    const QList<QWidget*> notifications = fx.dlg().findChildren<QWidget*>(QStringLiteral("Announcer"));
    QCOMPARE(notifications.size(), 1);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(notifications.first());
    QCOMPARE(face->role(), QAccessible::Notification);
    QCOMPARE(face->text(QAccessible::Name), news);
    QVERIFY(notifications.first()->isWindow());
    QVERIFY(!notifications.first()->isVisible());
}
