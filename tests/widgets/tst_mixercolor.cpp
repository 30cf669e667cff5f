#include "MixerFixture.h"
#include "PaintWatch.h"
#include "palette/CellGeometry.h"

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

// The colour path: trackbar movement, what it shows, what it draws and what it
// leaves alone.
class TestMixerColor final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void keysMoveTheFocusedTrackbar_data();
    void keysMoveTheFocusedTrackbar();
    void colorChangeKeepsTypedTemplatesAndChoice();
    void captionFollowsTheTrackbarWithTheDisplayedTemplate();
    void previewAndCellsAreDrawnAtTheirPixels();
    void trackbarEventRepaintsOnlyTheColorDisplays();
};

void TestMixerColor::initTestCase() { initMixerTestCase(); }

void TestMixerColor::keysMoveTheFocusedTrackbar_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("red");
    // Qt's directions: Page Up and Up raise the value, as Right does.
    QTest::newRow("Home") << int(Qt::Key_Home) << 0;
    QTest::newRow("End") << int(Qt::Key_End) << 255;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 116;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 84;
    QTest::newRow("Right") << int(Qt::Key_Right) << 101;
    QTest::newRow("Left") << int(Qt::Key_Left) << 99;
    QTest::newRow("Up") << int(Qt::Key_Up) << 101;
    QTest::newRow("Down") << int(Qt::Key_Down) << 99;
}

void TestMixerColor::keysMoveTheFocusedTrackbar()
{
    QFETCH(int, key);
    QFETCH(int, red);
    // Red 100, green 0x34, blue 0x56; page size 16.
    MixerFixture fx("[Huemix]\nPageSize=16\n[Color]\nRGB=5649508\n");
    fx.open();
    QCOMPARE(QApplication::focusWidget(), &fx.find<QSlider>("IDC_SLIDER_RED"));
    QCOMPARE(fx.textOf("IDC_EDIT_RED"), QStringLiteral("100"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    QCOMPARE(fx.find<QSlider>("IDC_SLIDER_RED").value(), red);
    QCOMPARE(fx.dlg().CurrentColor().red(), red);
    QCOMPARE(fx.textOf("IDC_EDIT_RED"), QString::number(red));
    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), QString::asprintf("#%02X3456", red));
    QCOMPARE(fx.previewFill(), uint(red) << 16 | 0x3456u);
    QVERIFY(fx.dlg().isVisible());
}

// A colour change writes only the colour's displays: what the user typed or
// clicked since the last reading stays.
void TestMixerColor::colorChangeKeepsTypedTemplatesAndChoice()
{
    MixerFixture fx;
    fx.open();
    auto* edit = &fx.find<QLineEdit>("IDC_COPYFORMAT3");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("typed %r"));
    QTest::mouseClick(&fx.find<QRadioButton>("IDC_SELECT4"), Qt::LeftButton);

    fx.find<QSlider>("IDC_SLIDER_BLUE").setValue(7);
    QTest::keyClick(&fx.find<QSlider>("IDC_SLIDER_RED"), Qt::Key_Home);

    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), QStringLiteral("#00FF07"));
    QCOMPARE(edit->text(), QStringLiteral("typed %r"));
    QVERIFY(fx.find<QRadioButton>("IDC_SELECT4").isChecked());
    QVERIFY(!fx.find<QRadioButton>("IDC_SELECT1").isChecked());
}

void TestMixerColor::captionFollowsTheTrackbarWithTheDisplayedTemplate()
{
    MixerFixture fx("[Huemix]\nTitleChange=1\n[Color]\nRGB=688383\n");
    fx.open();
    QCOMPARE(fx.dlg().windowTitle(), QStringLiteral("Huemix - #ff800a"));
    fx.find<QLineEdit>("IDC_COPYFORMAT2").setText(QStringLiteral("x$r/%G"));
    QTest::mouseClick(&fx.find<QRadioButton>("IDC_SELECT2"), Qt::LeftButton);

    fx.find<QSlider>("IDC_SLIDER_RED").setValue(200);
    QCOMPARE(fx.dlg().windowTitle(), QStringLiteral("Huemix - x200/80"));
    QVERIFY(fx.find<QRadioButton>("IDC_SELECT2").isChecked());

    fx.find<QLineEdit>("IDC_COPYFORMAT2").clear();
    fx.find<QSlider>("IDC_SLIDER_RED").setValue(201);
    QCOMPARE(fx.dlg().windowTitle(), QStringLiteral("Huemix - "));
}

void TestMixerColor::previewAndCellsAreDrawnAtTheirPixels()
{
    // Colour 0x123456; cell 0 red, cell 20 green, cell 39 blue with a top byte set.
    MixerFixture fx("[Color]\nRGB=5649426\nPalette00=255\nPalette20=65280\nPalette39=-65536\n");
    fx.open();
    const QRgb background = fx.dlg().palette().color(QPalette::Window).rgb() & 0xFFFFFF;

    // The preview square's place; the cells' places are the geometry's own test.
    const QRect preview = huemix::previewBox();
    QCOMPARE(preview, QRect(QPoint(13, 12), QPoint(80, 69)));
    const QPoint middle = preview.center();
    for (const QPoint outline : {preview.topLeft(), preview.topRight(), preview.bottomLeft(), preview.bottomRight(),
                                 QPoint(preview.left(), middle.y()), QPoint(preview.right(), middle.y()),
                                 QPoint(middle.x(), preview.top()), QPoint(middle.x(), preview.bottom())})
        QCOMPARE(fx.pixel(outline), 0x000000u);
    const QRect filled = preview.adjusted(1, 1, -1, -1);
    for (const QPoint fill : {filled.topLeft(), filled.bottomRight(), middle})
        QCOMPARE(fx.pixel(fill), 0x123456u);
    // The white frame just outside it.
    const QRect frame = preview.adjusted(-1, -1, 1, 1);
    for (const QPoint white :
         {frame.topLeft(), frame.bottomRight(), QPoint(frame.left(), middle.y()), QPoint(middle.x(), frame.bottom())})
        QCOMPARE(fx.pixel(white), 0xFFFFFFu);

    struct Cell {
        int index;
        QRgb fill;
    };
    for (const Cell& cell : {Cell{0, 0xFF0000u}, Cell{20, 0x00FF00u}, Cell{39, 0x0000FFu}}) {
        const QRect box = huemix::paletteCellBox(cell.index);
        for (const QPoint outline : {box.topLeft(), box.bottomRight(), QPoint(box.right(), box.center().y()),
                                     QPoint(box.center().x(), box.top())})
            QCOMPARE(fx.pixel(outline), 0x000000u);
        const QRect cellFilled = box.adjusted(1, 1, -1, -1);
        for (const QPoint fill : {cellFilled.topLeft(), cellFilled.bottomRight()})
            QCOMPARE(fx.pixel(fill), cell.fill);
    }
    // The gaps between cells and rows are the window's own.
    const QRect first = huemix::paletteCellBox(0);
    QCOMPARE(fx.pixel(first.right() + 1, first.center().y()), background);
    QCOMPARE(fx.pixel(first.center().x(), first.bottom() + 1), background);
}

void TestMixerColor::trackbarEventRepaintsOnlyTheColorDisplays()
{
    MixerFixture fx;
    fx.open();
    auto* red = &fx.find<QSlider>("IDC_SLIDER_RED");
    // Let the first show settle, so only this event's repaints are counted.
    QTRY_VERIFY(!fx.dlg().testAttribute(Qt::WA_PendingUpdate));
    PaintWatch watch(&fx.dlg());

    red->setValue(100);
    QCOMPARE(watch.counts().value(QStringLiteral("PreviewArea")), 1); // at once, not later
    QTRY_VERIFY(watch.counts().contains(QStringLiteral("IDC_SLIDER_RED")));
    QCoreApplication::processEvents();

    // The moved thumb, the preview, the red value and the code; green and
    // blue keep their texts, and nothing of the dialog beneath repaints.
    const QSet<QString> allowed = {"PreviewArea", "IDC_SLIDER_RED", "IDC_EDIT_RED", "IDC_EDIT_CODE"};
    QVERIFY(watch.counts().contains(QStringLiteral("IDC_EDIT_RED")));
    QVERIFY(watch.counts().contains(QStringLiteral("IDC_EDIT_CODE")));
    const QHash<QString, int> counts = watch.counts();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        QVERIFY2(allowed.contains(it.key()), qPrintable(it.key() + QStringLiteral(" repainted")));
    QCOMPARE(watch.regionOf(QStringLiteral("PreviewArea")), QRegion(huemix::previewBox()));
}

QTEST_MAIN(TestMixerColor)
#include "tst_mixercolor.moc"
