#include "picker/ScreenPictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

// The pictures a pick shows, one a screen, on a desktop of two screens of
// different scales (the offscreen platform's, from a configuration file):
// which picture goes to which screen, and a picture of the whole desktop (a
// portal's Screenshot) cut into the screens' own physical pixels.
Q_DECLARE_METATYPE(CapturedScreens)
Q_DECLARE_METATYPE(std::vector<int>)

class TestScreenPictures final : public QObject {
    Q_OBJECT
private slots:
    void picturesMatchScreens_data();
    void picturesMatchScreens();
    void desktopIsCutIntoPhysicalPixels_data();
    void desktopIsCutIntoPhysicalPixels();
};

namespace {

// Screen A at 0,0, 1200x900 at scale 1; B beside it at 1200,100, logical
// 800x600 at scale 2.
const char kScreens[] = R"({"screens": [
  {"name": "A", "x": 0, "y": 0, "width": 1200, "height": 900, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
  {"name": "B", "x": 1200, "y": 100, "width": 800, "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}
]})";

QImage filled(QSize size, QRgb color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Each screen's own physical pixels, every one unlike its neighbours.
QRgb pixelOf(int screen, int x, int y) { return qRgb((x * 7 + y * 3) & 0xFF, (x * 5 + y * 11) & 0xFF, screen * 100); }

// A picture of SIZE of the screen's pixels, every STRIDE-th of them.
QImage screenPicture(int screen, QSize size, int stride)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, pixelOf(screen, x * stride, y * stride));
    }
    return image;
}

// The desktop as a portal takes it at SCALE: each screen's logical place
// times SCALE, its physical pixels repeated where its own scale is lower,
// and only some of them where it is higher.
QImage desktopPicture(int scale)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QRect desktop;
    for (const QScreen* screen : screens)
        desktop |= screen->geometry();
    QImage picture = filled(desktop.size() * scale, qRgb(1, 2, 3));
    for (int i = 0; i < screens.size(); ++i) {
        const QRect place = screens[i]->geometry();
        const int ratio = int(screens[i]->devicePixelRatio());
        for (int y = 0; y < place.height() * scale; ++y) {
            for (int x = 0; x < place.width() * scale; ++x)
                picture.setPixel(place.x() * scale + x, place.y() * scale + y,
                                 pixelOf(i, x * ratio / scale, y * ratio / scale));
        }
    }
    return picture;
}

} // namespace

void TestScreenPictures::picturesMatchScreens_data()
{
    QTest::addColumn<CapturedScreens>("pictures");
    QTest::addColumn<std::vector<int>>("expected");
    const QImage any = filled(QSize(4, 4), qRgb(0, 0, 0));
    const QString a = QStringLiteral("A");
    const QString b = QStringLiteral("B");
    QTest::newRow("by name") << CapturedScreens{{b, {}, any}, {a, {}, any}} << std::vector<int>{1, 0};
    QTest::newRow("by place where unnamed")
        << CapturedScreens{{QString(), {1200, 100}, any}, {QString(), {0, 0}, any}} << std::vector<int>{1, 0};
    QTest::newRow("the name before the place")
        << CapturedScreens{{b, {0, 0}, any}, {QString(), {0, 0}, any}} << std::vector<int>{1, 0};
    QTest::newRow("none for an unknown output")
        << CapturedScreens{{QStringLiteral("C"), {}, any}, {a, {}, any}} << std::vector<int>{1, -1};
}

void TestScreenPictures::picturesMatchScreens()
{
    QFETCH(CapturedScreens, pictures);
    QFETCH(std::vector<int>, expected);
    QCOMPARE(matchPictures(QGuiApplication::screens(), pictures), expected);
}

void TestScreenPictures::desktopIsCutIntoPhysicalPixels_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<QSize>("sizeA");
    QTest::addColumn<QSize>("sizeB");
    // At the larger scale A's pixels come twice over in both directions:
    // once each on A's picture. At scale 1 B has only its logical pixels,
    // and keeps them.
    QTest::newRow("at the larger scale") << 2 << QSize(1200, 900) << QSize(1600, 1200);
    QTest::newRow("at scale 1") << 1 << QSize(1200, 900) << QSize(800, 600);
}

void TestScreenPictures::desktopIsCutIntoPhysicalPixels()
{
    QFETCH(int, scale);
    QFETCH(QSize, sizeA);
    QFETCH(QSize, sizeB);
    const CapturedScreens pictures = picturesOfDesktop(desktopPicture(scale));
    QCOMPARE(pictures.size(), 2);
    QCOMPARE(pictures[0].name, QStringLiteral("A"));
    QCOMPARE(pictures[1].name, QStringLiteral("B"));
    QCOMPARE(pictures[1].position, QPoint(1200, 100));
    QCOMPARE(pictures[0].image.size(), sizeA);
    QCOMPARE(pictures[1].image.size(), sizeB);
    QCOMPARE(pictures[0].image, screenPicture(0, sizeA, 1));
    QCOMPARE(pictures[1].image, screenPicture(1, sizeB, 2 / scale));
}

// The two screens come from the configuration, read as the application starts.
int main(int argc, char* argv[])
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("screens.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(kScreens) != qint64(sizeof kScreens - 1))
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
    QGuiApplication app(argc, argv);
    TestScreenPictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenpictures.moc"
