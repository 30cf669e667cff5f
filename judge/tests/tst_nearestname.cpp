#include "judge/JisColorNames.h"
#include "judge/NearestName.h"
#include "mixer/ColorNames.h"

#include <QTest>

// The nearest names, worked out beside the program from the published
// OKLab matrices and the two tables.
class TestNearestName final : public QObject {
    Q_OBJECT
private slots:
    void cssNames_data();
    void cssNames();
    void japaneseNames_data();
    void japaneseNames();
    void everyNameIsItsOwnNearest();
};

namespace {

huemix::Color rgb(uint hex) { return huemix::Color((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF); }

void addColumns()
{
    QTest::addColumn<uint>("color");
    QTest::addColumn<QString>("shown");
}

} // namespace

void TestNearestName::cssNames_data()
{
    addColumns();
    QTest::newRow("cornflowerblue itself") << 0x6495EDu << QStringLiteral("= cornflowerblue");
    QTest::newRow("a step off cornflowerblue") << 0x6496EDu << QStringLiteral("≈ cornflowerblue");
    QTest::newRow("#3399ff") << 0x3399FFu << QStringLiteral("≈ dodgerblue");
    QTest::newRow("aqua before its alias cyan") << 0x00FFFFu << QStringLiteral("= aqua");
    QTest::newRow("gray before grey") << 0x808080u << QStringLiteral("= gray");
    QTest::newRow("near gray and grey alike") << 0x808081u << QStringLiteral("≈ gray");
    QTest::newRow("fuchsia before magenta") << 0xFF00FFu << QStringLiteral("= fuchsia");
    QTest::newRow("rebeccapurple") << 0x663399u << QStringLiteral("= rebeccapurple");
    QTest::newRow("nearly red") << 0xFF0001u << QStringLiteral("≈ red");
    QTest::newRow("#a76744") << 0xA76744u << QStringLiteral("≈ sienna");
    QTest::newRow("#f0f0f0") << 0xF0F0F0u << QStringLiteral("≈ whitesmoke");
    QTest::newRow("#ff8000") << 0xFF8000u << QStringLiteral("≈ darkorange");
}

void TestNearestName::cssNames()
{
    QFETCH(uint, color);
    QTEST(huemix::formatNearestName(huemix::nearestCssName(rgb(color))), "shown");
}

void TestNearestName::japaneseNames_data()
{
    addColumns();
    QTest::newRow("とき色 itself") << 0xF9A1D0u << QStringLiteral("= とき色");
    QTest::newRow("黄色 before たんぽぽ色, its twin") << 0xFFBE00u << QStringLiteral("= 黄色");
    QTest::newRow("黒") << 0x262626u << QStringLiteral("= 黒");
    QTest::newRow("#123456") << 0x123456u << QStringLiteral("≈ 濃藍");
    QTest::newRow("#767676") << 0x767676u << QStringLiteral("≈ 灰色");
    QTest::newRow("#ff8000") << 0xFF8000u << QStringLiteral("≈ 橙色");
    QTest::newRow("#f0f0f0") << 0xF0F0F0u << QStringLiteral("≈ 白");
    QTest::newRow("#3399ff") << 0x3399FFu << QStringLiteral("≈ 露草色");
}

void TestNearestName::japaneseNames()
{
    QFETCH(uint, color);
    QTEST(huemix::formatNearestName(huemix::nearestJisName(rgb(color))), "shown");
}

// Each name's own colour is exact: that name, or the first name of that colour.
void TestNearestName::everyNameIsItsOwnNearest()
{
    const huemix::NamedColorTable css = huemix::namedColors();
    QCOMPARE(css.size, std::size_t(148));
    for (std::size_t i = 0; i < css.size; ++i) {
        const huemix::NearestName nearest = huemix::nearestCssName(css.entries[i].value);
        QVERIFY(nearest.exact);
        QCOMPARE(huemix::namedColor(nearest.name), std::optional<huemix::Color>(css.entries[i].value));
    }
    QCOMPARE(huemix::kJisColorNameCount, std::size_t(145));
    for (std::size_t i = 0; i < huemix::kJisColorNameCount; ++i) {
        const huemix::NearestName nearest = huemix::nearestJisName(rgb(huemix::kJisColorNames[i].rgb));
        QVERIFY(nearest.exact);
        std::size_t first = 0;
        while (huemix::kJisColorNames[first].rgb != huemix::kJisColorNames[i].rgb)
            ++first;
        QCOMPARE(nearest.name, QString::fromUtf8(huemix::kJisColorNames[first].name));
    }
}

QTEST_APPLESS_MAIN(TestNearestName)
#include "tst_nearestname.moc"
