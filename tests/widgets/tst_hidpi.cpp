#include "MixerFixture.h"
#include "mixer/ColorRef.h"
#include "palette/CellGeometry.h"

#include <QPushButton>
#include <QTest>

// Run with QT_SCALE_FACTOR=2: the dialog keeps its logical layout and draws
// at device resolution, the drawn boxes with exact colours and no blur.
class TestHiDpi final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dialogScalesAsAWhole();
    void boxesAreDrawnAtDeviceResolution_data();
    void boxesAreDrawnAtDeviceResolution();
};

namespace {

constexpr int kScale = 2;

QRect deviceRect(const QRect& logical) { return QRect(logical.topLeft() * kScale, logical.size() * kScale); }

// Length of the run of `colour` on row y that starts at x.
int runLength(const QImage& image, int x, int y, QRgb color)
{
    int length = 0;
    while (x + length < image.width() && (image.pixel(x + length, y) & 0xFFFFFF) == color)
        ++length;
    return length;
}

} // namespace

void TestHiDpi::initTestCase()
{
    initMixerTestCase();
    QCOMPARE(qApp->devicePixelRatio(), qreal(kScale));
}

void TestHiDpi::dialogScalesAsAWhole()
{
    MixerFixture fx;
    fx.open();
    QCOMPARE(fx.dlg().size(), QSize(481, 136)); // logical, as on a plain screen
    const QImage image = fx.dlg().grab().toImage();
    QCOMPARE(image.size(), fx.dlg().size() * kScale);
    auto* exit = &fx.find<QPushButton>("IDOK");
    QCOMPARE(exit->grab().size(), exit->size() * kScale);
}

void TestHiDpi::boxesAreDrawnAtDeviceResolution_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<uint>("color"); // 0xRRGGBB, as the image shows it
    const auto cell = [](int index, uint color) {
        const COLORREF stored = COLORREF(qRed(color), qGreen(color), qBlue(color));
        return QStringLiteral("[Color]\nPalette%1=%2\n")
            .arg(index, 2, 10, QLatin1Char('0'))
            .arg(stored.packed())
            .toLatin1();
    };
    QTest::newRow("preview") << QByteArray() << huemix::previewBox() << 0xFFFFFFu;
    QTest::newRow("cell 0") << cell(0, 0x563412u) << huemix::paletteCellBox(0) << 0x563412u;
    QTest::newRow("cell 27, lower row") << cell(27, 0x0000FFu) << huemix::paletteCellBox(27) << 0x0000FFu;
    QTest::newRow("cell 39") << cell(39, 0xABCDEFu) << huemix::paletteCellBox(39) << 0xABCDEFu;
}

void TestHiDpi::boxesAreDrawnAtDeviceResolution()
{
    QFETCH(QByteArray, settings);
    QFETCH(QRect, box);
    QFETCH(uint, color);
    MixerFixture fx(settings);
    fx.open();
    const QRgb shown = color;
    const QImage image = fx.dlg().grab().toImage();
    const QRect interior = deviceRect(box.adjusted(1, 1, -1, -1));

    // Twice as wide and high as the logical interior, every pixel exact.
    const int middle = interior.center().y();
    QCOMPARE(runLength(image, interior.left(), middle, shown), kScale * box.adjusted(1, 1, -1, -1).width());
    for (int y = interior.top(); y <= interior.bottom(); ++y) {
        for (int x = interior.left(); x <= interior.right(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != shown)
                QFAIL(qPrintable(
                    QStringLiteral("pixel (%1,%2) is %3").arg(x).arg(y).arg(image.pixel(x, y) & 0xFFFFFF, 6, 16)));
        }
    }
    // The one-pixel outline is two device pixels of pure black.
    QCOMPARE(runLength(image, deviceRect(box).left(), middle, 0x000000u), kScale);
    QCOMPARE(runLength(image, interior.right() + 1, middle, 0x000000u), kScale);
}

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
