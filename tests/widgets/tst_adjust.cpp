#include "MixerFixture.h"
#include "details/ModelTrack.h"
#include "details/TrackModels.h"
#include "mixer/ColorRef.h"
#include "mixer/ColorSpaces.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <cmath>

// The Adjust page of the colour details window on the real main dialog.
class TestAdjust final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void lightnessMovesKeepHueAndChroma_data();
    void lightnessMovesKeepHueAndChroma();
    void outOfGamutAndBackRestoresTheChroma_data();
    void outOfGamutAndBackRestoresTheChroma();
    void hslKeepsItsHueThroughAGrey();
    void aColourFromElsewhereTakesNewValues();
    void theMainDialogFollowsAsForATrackbar();
    void keysAsOnTheMainTrackbars_data();
    void keysAsOnTheMainTrackbars();
    void pageStepFollowsTheOption_data();
    void pageStepFollowsTheOption();
    void hatchedPartMatchesTheGamut_data();
    void hatchedPartMatchesTheGamut();
    void namedForScreenReaders();
    void theKeyboardsTrackbarIsMarked();
};

namespace {

const char* const kOklchTracks[] = {"AdjustOklchL", "AdjustOklchC", "AdjustOklchH"};
const char* const kHslTracks[] = {"AdjustHslH", "AdjustHslS", "AdjustHslL"};

// Colours of every kind: in the middle of the gamut, at its edge (the
// primaries), dark, light and grey.
const QRgb kColors[] = {0x3399ff, 0xff8000, 0x7f1fa3, 0x20a040, 0xff0000, 0x0000ff, 0x101010, 0xf0f0e0, 0x808080};

huemix::Color colorOf(QRgb rgb) { return huemix::Color(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

QString code(huemix::Color color) { return huemix::formatColorCode(color, huemix::CodeStyle::Lower); }

// The main dialog's paste; the details window shows it within a frame.
void paste(MixerFixture& fx, QRgb rgb)
{
    QGuiApplication::clipboard()->setText(code(colorOf(rgb)));
    fx.dlg().OnPasteColor();
    auto& details = fx.find<QDialog>("IDD_DETAILS");
    QTRY_COMPARE(control<QSlider>(details, "AdjustHslS").value(),
                 trackPositionOf(trackChannels(TrackModel::Hsl)[1], trackValuesOf(TrackModel::Hsl, colorOf(rgb))[1]));
    const huemix::ColorTriple oklch = trackValuesOf(TrackModel::Oklch, colorOf(rgb));
    const auto& channels = trackChannels(TrackModel::Oklch);
    const char* const names[] = {"AdjustOklchLValue", "AdjustOklchCValue", "AdjustOklchHValue"};
    for (std::size_t i = 0; i < 3; ++i) {
        QTRY_COMPARE(control<QLineEdit>(details, names[i]).text(),
                     QString::number(oklch[i] * channels[i].shown, 'f', channels[i].decimals));
    }
}

// Opens the window by Ctrl+I and its Adjust page by a click on its tab.
QDialog& openAdjust(MixerFixture& fx)
{
    QApplication::setActiveWindow(&fx.dlg());
    QTest::keyClick(fx.dlg().windowHandle(), Qt::Key_I, Qt::ControlModifier);
    auto& details = fx.find<QDialog>("IDD_DETAILS");
    QCoreApplication::processEvents();
    QTabBar* tabs = control<QTabWidget>(details, "DetailsPages").tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    [&] { QCOMPARE(control<QTabWidget>(details, "DetailsPages").currentIndex(), 1); }();
    return details;
}

// A stand-in takes the place of a missing one, as for any control.
ModelTrack& track(QDialog& details, const char* name)
{
    auto* found = qobject_cast<ModelTrack*>(&control<QSlider>(details, name));
    if (!found) {
        QTest::qFail("not a trackbar of the Adjust page", __FILE__, __LINE__);
        found = new ModelTrack(TrackModel::Hsl, 0, &details);
    }
    return *found;
}

QString field(QDialog& details, const char* name)
{
    return control<QLineEdit>(details, (QByteArray(name) + "Value").constData()).text();
}

void press(ModelTrack& track, Qt::Key key, int times = 1)
{
    track.setFocus();
    for (int i = 0; i < times; ++i)
        QTest::keyClick(&track, key);
}

huemix::ColorTriple oklchOf(huemix::Color color)
{
    return huemix::convertColor(huemix::ColorSpace::Srgb, huemix::ColorSpace::Oklch,
                                {color.red() / 255.0, color.green() / 255.0, color.blue() / 255.0});
}

// Whether OKLCH values lie in sRGB, worked out here: every channel within
// 0-1. Nothing when they lie too near the edge to tell.
std::optional<bool> insideSrgb(const huemix::ColorTriple& oklch)
{
    const huemix::ColorTriple srgb = huemix::convertColor(huemix::ColorSpace::Oklch, huemix::ColorSpace::Srgb, oklch);
    constexpr double kNear = 2e-3;
    bool inside = true;
    for (const double channel : srgb) {
        if (std::abs(channel) < kNear || std::abs(channel - 1) < kNear)
            return std::nullopt;
        inside = inside && channel > 0 && channel < 1;
    }
    return inside;
}

QRect handleRect(const ModelTrack& track)
{
    QStyleOptionSlider option;
    option.initFrom(&track);
    option.orientation = Qt::Horizontal;
    option.minimum = track.minimum();
    option.maximum = track.maximum();
    option.sliderPosition = option.sliderValue = track.value();
    return track.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &track);
}

} // namespace

void TestAdjust::initTestCase() { initMixerTestCase(); }

void TestAdjust::lightnessMovesKeepHueAndChroma_data()
{
    QTest::addColumn<QRgb>("start");
    QTest::addColumn<int>("key");
    for (const QRgb color : {0x3399ffu, 0xff8000u, 0x7f1fa3u, 0x20a040u}) {
        QTest::addRow("%06x, lighter", color) << color << int(Qt::Key_Up);
        QTest::addRow("%06x, darker", color) << color << int(Qt::Key_Down);
        QTest::addRow("%06x, a page lighter", color) << color << int(Qt::Key_PageUp);
        QTest::addRow("%06x, a page darker", color) << color << int(Qt::Key_PageDown);
    }
}

// Each step: chroma and hue stay as they were, and the main dialog shows
// the gamut-mapped colour of the three values; while it lies inside sRGB,
// its own chroma and hue are those, to 8 bits.
void TestAdjust::lightnessMovesKeepHueAndChroma()
{
    QFETCH(QRgb, start);
    QFETCH(int, key);
    MixerFixture fx;
    fx.open();
    QDialog& details = openAdjust(fx);
    paste(fx, start);
    const QString chroma = field(details, "AdjustOklchC");
    const QString hue = field(details, "AdjustOklchH");
    const huemix::ColorTriple kept = oklchOf(colorOf(start));
    ModelTrack& lightness = track(details, "AdjustOklchL");
    for (int step = 0; step < 8; ++step) {
        press(lightness, Qt::Key(key));
        QCOMPARE(field(details, "AdjustOklchC"), chroma);
        QCOMPARE(field(details, "AdjustOklchH"), hue);
        const double l = trackValueAt(trackChannels(TrackModel::Oklch)[0], lightness.value());
        const huemix::Color shown = fx.trackbarColor();
        QCOMPARE(code(shown), code(trackColorOf(TrackModel::Oklch, {l, kept[1], kept[2]})));
        if (insideSrgb({l, kept[1], kept[2]}).value_or(false)) {
            const huemix::ColorTriple own = oklchOf(shown);
            QVERIFY2(std::abs(own[1] - kept[1]) < 0.004, qPrintable(code(shown)));
            QVERIFY2(std::abs(std::remainder(own[2] - kept[2], 360.0)) < 1.5, qPrintable(code(shown)));
        }
    }
}

void TestAdjust::outOfGamutAndBackRestoresTheChroma_data()
{
    QTest::addColumn<QRgb>("start");
    QTest::addColumn<int>("pages");
    QTest::newRow("blue, far lighter") << QRgb(0x3399ff) << 5;
    QTest::newRow("orange, near white") << QRgb(0xff8000) << 6;
    QTest::newRow("dark red, lighter") << QRgb(0xc02020) << 6;
    QTest::newRow("green, near white") << QRgb(0x20a040) << 9;
}

// Lightness out of sRGB brings the colour's chroma down; back where it was,
// the colour is the very one it was, and the chroma field never changed.
void TestAdjust::outOfGamutAndBackRestoresTheChroma()
{
    QFETCH(QRgb, start);
    QFETCH(int, pages);
    MixerFixture fx;
    fx.open();
    QDialog& details = openAdjust(fx);
    paste(fx, start);
    const QString chroma = field(details, "AdjustOklchC");
    const huemix::ColorTriple kept = oklchOf(colorOf(start));
    ModelTrack& lightness = track(details, "AdjustOklchL");
    press(lightness, Qt::Key_PageUp, pages);
    const double l = trackValueAt(trackChannels(TrackModel::Oklch)[0], lightness.value());
    QCOMPARE(insideSrgb({l, kept[1], kept[2]}), std::optional<bool>(false));
    QVERIFY2(oklchOf(fx.trackbarColor())[1] < kept[1] - 0.01, qPrintable(code(fx.trackbarColor())));
    QCOMPARE(field(details, "AdjustOklchC"), chroma);
    press(lightness, Qt::Key_PageDown, pages);
    QCOMPARE(code(fx.trackbarColor()), code(colorOf(start)));
    QCOMPARE(field(details, "AdjustOklchC"), chroma);
}

// Saturation to nothing makes a grey, whose own hue is 0; back, the hue is
// the one set.
void TestAdjust::hslKeepsItsHueThroughAGrey()
{
    MixerFixture fx;
    fx.open();
    QDialog& details = openAdjust(fx);
    paste(fx, 0x3399ff);
    ModelTrack& saturation = track(details, "AdjustHslS");
    const int full = saturation.value();
    press(saturation, Qt::Key_Home);
    QCOMPARE(code(fx.trackbarColor()), QStringLiteral("#999999"));
    QCOMPARE(field(details, "AdjustHslH"), QStringLiteral("210.0"));
    // The OKLCH page follows the grey.
    QCOMPARE(field(details, "AdjustOklchC"), QStringLiteral("0.000"));
    for (int i = 0; i < 40 && saturation.value() < full; ++i)
        press(saturation, Qt::Key_PageUp);
    QCOMPARE(saturation.value(), full);
    QCOMPARE(code(fx.trackbarColor()), QStringLiteral("#3399ff"));
}

// A colour made elsewhere (a paste) ends what the page kept.
void TestAdjust::aColourFromElsewhereTakesNewValues()
{
    MixerFixture fx;
    fx.open();
    QDialog& details = openAdjust(fx);
    paste(fx, 0x3399ff);
    press(track(details, "AdjustOklchL"), Qt::Key_End);
    QCOMPARE(code(fx.trackbarColor()), QStringLiteral("#ffffff"));
    QCOMPARE(field(details, "AdjustOklchC"), QStringLiteral("0.176"));
    paste(fx, 0xff0000);
    QTRY_COMPARE(field(details, "AdjustOklchL"), QStringLiteral("62.8"));
    QCOMPARE(field(details, "AdjustOklchC"), QStringLiteral("0.258"));
    QCOMPARE(field(details, "AdjustOklchH"), QStringLiteral("29.2"));
    QCOMPARE(field(details, "AdjustHslH"), QStringLiteral("0.0"));
    QCOMPARE(field(details, "AdjustHslS"), QStringLiteral("100.0"));
    QCOMPARE(field(details, "AdjustHslL"), QStringLiteral("50.0"));
}

// The trackbars, the code, the preview and the caption, as a trackbar's
// move: no history.
void TestAdjust::theMainDialogFollowsAsForATrackbar()
{
    MixerFixture fx;
    fx.open();
    QDialog& details = openAdjust(fx);
    paste(fx, 0x3399ff);
    press(track(details, "AdjustHslL"), Qt::Key_PageDown, 3);
    const huemix::Color shown = fx.trackbarColor();
    QCOMPARE(code(shown), code(trackColorOf(TrackModel::Hsl, {210, 100, 48.3})));
    QCOMPARE(fx.textOf("IDC_EDIT_RED"), QString::number(shown.red()));
    QCOMPARE(fx.textOf("IDC_EDIT_CODE").toLower(), code(shown));
    QCOMPARE(fx.previewFill() & 0xffffff, onScreen(shown));
    // The paste alone in the history.
    const auto& history = control<QListWidget>(details, "DetailsHistoryStrip");
    QCOMPARE(history.count(), 1);
    QCOMPARE(history.item(0)->data(Qt::AccessibleTextRole).toString().toLower(), QStringLiteral("#3399ff"));
}

void TestAdjust::keysAsOnTheMainTrackbars_data()
{
    QTest::addColumn<QString>("track");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected"); // steps from the start; -1000000 the least, 1000000 the most
    for (const char* name : {"AdjustOklchL", "AdjustOklchC", "AdjustOklchH", "AdjustHslH", "AdjustHslS"}) {
        QTest::addRow("%s, Left", name) << name << int(Qt::Key_Left) << -1;
        QTest::addRow("%s, Right", name) << name << int(Qt::Key_Right) << 1;
        QTest::addRow("%s, Page Down", name) << name << int(Qt::Key_PageDown) << -2;
        QTest::addRow("%s, Home", name) << name << int(Qt::Key_Home) << -1000000;
        QTest::addRow("%s, End", name) << name << int(Qt::Key_End) << 1000000;
    }
}

// Arrows a step, Page Up and Down a page, Home and End the ends; a start
// colour away from every end.
void TestAdjust::keysAsOnTheMainTrackbars()
{
    QFETCH(QString, track);
    QFETCH(int, key);
    QFETCH(int, expected);
    MixerFixture fx;
    fx.open();
    QDialog& details = openAdjust(fx);
    paste(fx, 0x3366aa);
    ModelTrack& moved = ::track(details, track.toLatin1().constData());
    const int start = moved.value();
    press(moved, Qt::Key(key));
    if (expected == -1000000)
        QCOMPARE(moved.value(), moved.minimum());
    else if (expected == 1000000)
        QCOMPARE(moved.value(), moved.maximum());
    else if (expected == -2)
        QCOMPARE(moved.value(), start - moved.pageStep());
    else
        QCOMPARE(moved.value(), start + expected);
}

void TestAdjust::pageStepFollowsTheOption_data()
{
    QTest::addColumn<int>("levels");
    QTest::addColumn<QString>("track");
    QTest::addColumn<int>("pageStep");
    QTest::newRow("the default, lightness") << 10 << "AdjustOklchL" << 39;
    QTest::newRow("the default, chroma") << 10 << "AdjustOklchC" << 15;
    QTest::newRow("the default, hue") << 10 << "AdjustHslH" << 141;
    QTest::newRow("a fifth, lightness") << 51 << "AdjustOklchL" << 200;
    QTest::newRow("a fifth, saturation") << 51 << "AdjustHslS" << 200;
    QTest::newRow("a level, chroma") << 1 << "AdjustOklchC" << 1;
    QTest::newRow("the whole, hue") << 255 << "AdjustOklchH" << 3600;
}

// Page Up and Page Down move each trackbar by the share of it that the
// option's step is of the main trackbars' 255 levels.
void TestAdjust::pageStepFollowsTheOption()
{
    QFETCH(int, levels);
    QFETCH(QString, track);
    QFETCH(int, pageStep);
    MixerFixture fx("[Huemix]\nPageSize=" + QByteArray::number(levels) + "\n");
    fx.open();
    QDialog& details = openAdjust(fx);
    paste(fx, 0x3366aa);
    ModelTrack& moved = ::track(details, track.toLatin1().constData());
    QCOMPARE(moved.pageStep(), pageStep);
    const int start = moved.value();
    press(moved, Qt::Key_PageUp);
    QCOMPARE(moved.value(), std::min(start + pageStep, moved.maximum()));
}

void TestAdjust::hatchedPartMatchesTheGamut_data()
{
    QTest::addColumn<QRgb>("color");
    for (const QRgb color : kColors)
        QTest::addRow("%06x", color) << color;
}

// Column by column of each OKLCH track: hatched where its value lies outside
// sRGB by the test's own reckoning, one plain colour where inside. The HSL
// tracks lie wholly in sRGB. Columns under the handle and at the edge of the
// gamut are left out.
void TestAdjust::hatchedPartMatchesTheGamut()
{
    QFETCH(QRgb, color);
    MixerFixture fx;
    fx.open();
    QDialog& details = openAdjust(fx);
    paste(fx, color);
    const huemix::ColorTriple oklch = oklchOf(colorOf(color));
    for (const bool hsl : {false, true}) {
        for (int channel = 0; channel < 3; ++channel) {
            ModelTrack& shown = track(details, (hsl ? kHslTracks : kOklchTracks)[channel]);
            const QImage image = shown.grab().toImage();
            const QRect strip = shown.trackRect();
            const QRect handle = handleRect(shown);
            int outside = 0;
            for (int x = strip.left(); x <= strip.right(); ++x) {
                if (x >= handle.left() - 1 && x <= handle.right() + 1)
                    continue;
                huemix::ColorTriple values = oklch;
                values[static_cast<std::size_t>(channel)] = shown.valueAt(x);
                const std::optional<bool> inside = hsl ? std::optional<bool>(true) : insideSrgb(values);
                if (!inside)
                    continue;
                bool plain = true;
                for (int y = strip.top() + 1; y < strip.bottom(); ++y)
                    plain = plain && image.pixel(x, y) == image.pixel(x, strip.top());
                QVERIFY2(plain == *inside, qPrintable(QStringLiteral("%1 at column %2: %3")
                                                          .arg(shown.objectName())
                                                          .arg(x)
                                                          .arg(*inside ? "hatched inside sRGB" : "plain outside")));
                outside += *inside ? 0 : 1;
            }
            if (hsl)
                QCOMPARE(outside, 0);
        }
    }
}

// Each trackbar a slider with its value, each field named after its trackbar.
void TestAdjust::namedForScreenReaders()
{
    MixerFixture fx;
    fx.open();
    QDialog& details = openAdjust(fx);
    paste(fx, 0x3399ff);
    const char* const names[] = {"OKLCH lightness", "OKLCH chroma",   "OKLCH hue",
                                 "HSL hue",         "HSL saturation", "HSL lightness"};
    const char* const objects[] = {"AdjustOklchL", "AdjustOklchC", "AdjustOklchH",
                                   "AdjustHslH",   "AdjustHslS",   "AdjustHslL"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        ModelTrack& shown = track(details, objects[i]);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&shown);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), QLatin1String(names[i]));
        QCOMPARE(face->role(), QAccessible::Slider);
        QCOMPARE(face->valueInterface()->currentValue().toInt(), shown.value());
        auto& value = control<QLineEdit>(details, (QByteArray(objects[i]) + "Value").constData());
        QAccessibleInterface* valueFace = QAccessible::queryAccessibleInterface(&value);
        QCOMPARE(valueFace->text(QAccessible::Name), QLatin1String(names[i]) + QLatin1String(" value"));
        QCOMPARE(valueFace->text(QAccessible::Value), value.text());
    }
}

// The focused trackbar's outline is drawn in the window's text colour; the
// others' is not.
void TestAdjust::theKeyboardsTrackbarIsMarked()
{
    MixerFixture fx;
    fx.open();
    QDialog& details = openAdjust(fx);
    paste(fx, 0x3399ff);
    QApplication::setActiveWindow(&details);
    ModelTrack& chroma = track(details, "AdjustOklchC");
    ModelTrack& hue = track(details, "AdjustOklchH");
    chroma.setFocus();
    QTRY_VERIFY(chroma.hasFocus());
    const QRgb text = chroma.palette().color(QPalette::WindowText).rgb();
    const QImage focused = chroma.grab().toImage();
    const QImage other = hue.grab().toImage();
    // Dotted: every other pixel of the top row at least.
    const auto marked = [text](const QImage& image) {
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, 0) == text ? 1 : 0;
        return count;
    };
    QVERIFY2(marked(focused) >= focused.width() / 3, qPrintable(QString::number(marked(focused))));
    QCOMPARE(marked(other), 0);
}

QTEST_MAIN(TestAdjust)
#include "tst_adjust.moc"
