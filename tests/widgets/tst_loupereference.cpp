#include "dialogkit/DialogTemplate.h"
#include "picker/FrozenScreenWindow.h"
#include "picker/LoupeReference.h"
#include "picker/LoupeSample.h"
#include "picker/PickerLoupe.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

// The nearest reference colour in the loupe: its two lines between the code
// and the template's text, wrapped and cut short within the loupe, the
// pixels as they were; searched once a colour; on the Wayland picture drawn
// and named as on X11.
class TestLoupeReference final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void referenceLinesLeaveTheRestAsItWas_data();
    void referenceLinesLeaveTheRestAsItWas();
    void referenceBreaksWhereALineMay_data();
    void referenceBreaksWhereALineMay();
    void searchedOnceAColour();
    void frozenPictureShowsAndNamesTheReference();
};

namespace {

constexpr int kInfoTop = loupe::kFrame + (2 * loupe::kRadius + 1) * loupe::kZoom + loupe::kFrame;
constexpr int kReferenceTop = kInfoTop + loupe::kInfoHeight;

// A loupe over a ramp of colours, so that every magnified pixel differs.
QImage drawn(const LoupeTexts& texts)
{
    const QRect area = loupeArea(QPoint());
    QImage pixels(area.size(), QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x)
            pixels.setPixel(x, y, qRgb(20 * x, 20 * y, 128));
    }
    QImage image(loupeSize(texts.reference.has_value()), QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    painter.setFont(dialogFont());
    drawLoupe(painter, pixels, qRgb(100, 128, 128), texts);
    return image;
}

// Whether anything but the white ground is drawn in the rows and columns.
bool inked(const QImage& image, int top, int bottom, int left, int right)
{
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
        }
    }
    return false;
}

QImage rows(const QImage& image, int top, int height) { return image.copy(0, top, image.width(), height); }

} // namespace

void TestLoupeReference::initTestCase() { QApplication::setFont(dialogFont()); }

void TestLoupeReference::referenceLinesLeaveTheRestAsItWas_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("firstLine");
    QTest::addColumn<bool>("secondLine");
    QTest::newRow("exact, one line") << QStringLiteral("= --pale") << true << false;
    QTest::newRow("near, wrapped at the space") << QStringLiteral("≈ --brand-500, ΔE 1.8") << true << true;
    QTest::newRow("a long token, cut short")
        << QStringLiteral("≈ {color.brand.primary.interactive.hover.500}, ΔE 12.3") << true << true;
    QTest::newRow("nothing read") << QString() << false << false;
}

// The pixels and the code's strip as without reference colours; the
// template's line as before, two lines lower; the reference's ink within
// its lines and short of the loupe's frame.
void TestLoupeReference::referenceLinesLeaveTheRestAsItWas()
{
    QFETCH(QString, reference);
    QFETCH(bool, firstLine);
    QFETCH(bool, secondLine);
    const LoupeTexts plain{QStringLiteral("#648080"), QStringLiteral("rgb(100, 128, 128)")};
    LoupeTexts withReference = plain;
    withReference.reference = reference;
    const QImage before = drawn(plain);
    const QImage after = drawn(withReference);

    QCOMPARE(after.size(), loupeSize(true));
    QCOMPARE(loupeSize(true).width(), loupeSize().width());
    QCOMPARE(rows(after, 0, kReferenceTop), rows(before, 0, kReferenceTop));
    QCOMPARE(rows(after, kReferenceTop + loupe::kReferenceHeight, loupe::kTemplateHeight + loupe::kFrame),
             rows(before, kReferenceTop, loupe::kTemplateHeight + loupe::kFrame));
    const int line = loupe::kReferenceHeight / 2;
    const int inside = after.width() - loupe::kFrame;
    QCOMPARE(inked(after, kReferenceTop, kReferenceTop + line, loupe::kFrame, inside), firstLine);
    QCOMPARE(inked(after, kReferenceTop + line, kReferenceTop + 2 * line, loupe::kFrame, inside), secondLine);
    QVERIFY(!inked(after, kReferenceTop, kReferenceTop + 2 * line, inside - 2, inside));
}

void TestLoupeReference::referenceBreaksWhereALineMay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("width"); // as wide as this text
    QTest::addColumn<QString>("first"); // "…" where it loses its middle
    QTest::addColumn<QString>("second");
    QTest::newRow("fits one line") << "= --pale"
                                   << "= --pale"
                                   << "= --pale" << QString();
    QTest::newRow("name, then the distance") << "≈ --brand-500, ΔE 1.8"
                                             << "≈ --brand-500,"
                                             << "≈ --brand-500,"
                                             << "ΔE 1.8";
    QTest::newRow("after an ideographic comma") << "≈ --brand-500、ΔE 1.8"
                                                << "≈ --brand-500、"
                                                << "≈ --brand-500、"
                                                << "ΔE 1.8";
    QTest::newRow("as much as fits first") << "≈ --a, ΔE 1.8"
                                           << "≈ --a, ΔE 1.8!"
                                           << "≈ --a, ΔE 1.8" << QString();
    QTest::newRow("a long token: the distance whole") << "≈ {color.brand.primary.interactive.hover.500}, ΔE 12.3"
                                                      << "ΔE 12.3"
                                                      << "…"
                                                      << "ΔE 12.3";
    QTest::newRow("one word too long") << "= averyveryverylongname"
                                       << "= avery"
                                       << "="
                                       << "…";
}

// Every line within the width; a line cut short keeps its start and end.
void TestLoupeReference::referenceBreaksWhereALineMay()
{
    QFETCH(QString, text);
    QFETCH(QString, width);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const QFontMetrics metrics(dialogFont());
    const int pixels = metrics.horizontalAdvance(width);
    const auto [shownFirst, shownSecond] = loupeReferenceLines(text, metrics, pixels);
    QVERIFY(metrics.horizontalAdvance(shownFirst) <= pixels);
    QVERIFY(metrics.horizontalAdvance(shownSecond) <= pixels);
    const auto matches = [&text](const QString& shown, const QString& expected, bool head) {
        if (expected != QStringLiteral("…"))
            return shown == expected;
        const QStringList ends = shown.split(QChar(0x2026));
        return ends.size() == 2 && !ends[0].isEmpty() && !ends[1].isEmpty()
               && (head ? text.startsWith(ends[0]) : text.contains(ends[0])) && text.contains(ends[1]);
    };
    QVERIFY2(matches(shownFirst, first, true), qPrintable(shownFirst));
    QVERIFY2(matches(shownSecond, second, false), qPrintable(shownSecond));
}

// Over an even area the search is not made again; a colour off every
// screen has no reference, and without reference colours nothing is shown.
void TestLoupeReference::searchedOnceAColour()
{
    int searches = 0;
    LoupeReference reference([&searches](huemix::Color color) {
        ++searches;
        return QStringLiteral("near %1").arg(color.red());
    });
    QCOMPARE(reference.textOf(huemix::Color(1, 2, 3)), QStringLiteral("near 1"));
    QCOMPARE(reference.textOf(huemix::Color(1, 2, 3)), QStringLiteral("near 1"));
    QCOMPARE(searches, 1);
    QCOMPARE(reference.textOf(std::nullopt), QString());
    QCOMPARE(reference.textOf(huemix::Color(9, 2, 3)), QStringLiteral("near 9"));
    QCOMPARE(searches, 2);
    QCOMPARE(LoupeReference().textOf(huemix::Color(1, 2, 3)), std::nullopt);
}

// The Wayland picture's loupe, beside the hot spot with the reference's
// room, drawn as drawLoupe draws it; its name after the rest ends with the
// reference, and the next rest on another colour is news too.
void TestLoupeReference::frozenPictureShowsAndNamesTheReference()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    QImage picture(screen->geometry().size(), QImage::Format_RGB32);
    picture.fill(qRgb(0x33, 0x66, 0xcc));
    QWidget owner;
    auto* window = new FrozenScreenWindow(&owner, screen, picture);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    struct Rest {
        QRgb color;
        const char* code;
        const char* reference;
        const char* name;
    };
    const Rest rests[] = {
        {qRgb(0x33, 0x66, 0xcc), "#3366CC", "≈ --brand-500, ΔE 1.8", "#3366CC, royalblue, ≈ --brand-500, ΔE 1.8"},
        {qRgb(0xff, 0x7f, 0x50), "#FF7F50", "= --accent", "#FF7F50, coral, = --accent"},
    };
    const QPoint hotSpot(100, 100);
    for (const Rest& rest : rests) {
        picture.fill(rest.color);
        FrozenScreenWindow::Loupe loupe;
        loupe.hotSpot = hotSpot;
        loupe.area = pixelsOf(picture, loupeArea(hotSpot));
        loupe.color = rest.color;
        loupe.texts = {QString::fromLatin1(rest.code), QString(), QString::fromUtf8(rest.reference)};
        window->showLoupe(loupe);
        const QRect place(loupePosition(hotSpot, window->rect(), loupeSize(true)), loupeSize(true));
        QImage expected(place.size(), QImage::Format_RGB32);
        {
            QPainter painter(&expected);
            painter.setFont(window->font());
            drawLoupe(painter, loupe.area, loupe.color, loupe.texts);
        }
        QCOMPARE(window->grab(place).toImage().convertToFormat(QImage::Format_RGB32), expected);
        QTRY_COMPARE(window->accessibleName(), QString::fromUtf8(rest.name));
    }
    auto* news = window->findChild<QWidget*>(QStringLiteral("LoupeNews"));
    QVERIFY(news);
    QCOMPARE(QAccessible::queryAccessibleInterface(news)->role(), QAccessible::Notification);
    QCOMPARE(news->accessibleName(), QString::fromUtf8(rests[1].name));
}

QTEST_MAIN(TestLoupeReference)
#include "tst_loupereference.moc"
