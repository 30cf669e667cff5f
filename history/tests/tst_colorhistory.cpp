#include "history/ColorHistory.h"

#include <QTest>

using huemix::ColorHistory;

class TestColorHistory final : public QObject {
    Q_OBJECT
private slots:
    void adding_data();
    void adding();
    void keepsTheNewestTwenty();
    void readsItsOwnText();
    void readsTheFile_data();
    void readsTheFile();
    void mergesTwoRuns_data();
    void mergesTwoRuns();
};

namespace {

// Colours as the list holds them, written as codes: "#3399ff #000000".
QString listed(const ColorHistory& history)
{
    QStringList codes;
    for (const huemix::Color color : history.colors())
        codes << huemix::formatColorCode(color, huemix::CodeStyle::Lower);
    return codes.join(QLatin1Char(' '));
}

QList<uint> colors(std::initializer_list<uint> values) { return QList<uint>(values); }

// A list made by adding these colours in turn.
ColorHistory made(const QList<uint>& added)
{
    ColorHistory history;
    for (const uint color : added)
        history.add(huemix::Color(color));
    return history;
}

// Count colours of red first, first + 1... and no green or blue, in that
// order.
QList<uint> reds(uint first, uint count)
{
    QList<uint> list;
    for (uint red = first; red < first + count; ++red)
        list << red;
    return list;
}

// Their codes from red `from` down to red `to`: "#0f0000 ... #010000".
QString redCodes(int from, int to)
{
    QStringList codes;
    for (int red = from; red >= to; --red)
        codes << QStringLiteral("#%1").arg(red, 2, 16, QLatin1Char('0')) + QStringLiteral("0000");
    return codes.join(QLatin1Char(' '));
}

} // namespace

void TestColorHistory::adding_data()
{
    QTest::addColumn<QList<uint>>("added");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("changes");
    QTest::newRow("newest first") << colors({0x0000FF, 0x00FF00}) << QStringLiteral("#00ff00 #ff0000") << 2;
    QTest::newRow("no repeat in a row") << colors({0x0000FF, 0x0000FF}) << QStringLiteral("#ff0000") << 1;
    QTest::newRow("a repeat later is kept")
        << colors({0x0000FF, 0x00FF00, 0x0000FF}) << QStringLiteral("#ff0000 #00ff00 #ff0000") << 3;
    QTest::newRow("only the colour bytes") << colors({0x010000FF, 0x000000FF}) << QStringLiteral("#ff0000") << 1;
}

void TestColorHistory::adding()
{
    QFETCH(QList<uint>, added);
    QFETCH(QString, kept);
    QFETCH(int, changes);
    ColorHistory history;
    int changed = 0;
    for (const uint color : added)
        changed += history.add(huemix::Color(color)) ? 1 : 0;
    QCOMPARE(listed(history), kept);
    QCOMPARE(changed, changes);
}

void TestColorHistory::keepsTheNewestTwenty()
{
    ColorHistory history;
    for (int i = 1; i <= 25; ++i)
        history.add(huemix::Color(i, 0, 0));
    QCOMPARE(history.colors().size(), ColorHistory::kLength);
    QCOMPARE(history.colors().first().red(), 25);
    QCOMPARE(history.colors().last().red(), 6);
}

void TestColorHistory::readsItsOwnText()
{
    ColorHistory history;
    for (const uint color : {0x102030u, 0xFFFFFFu, 0x000000u, 0x3399FFu})
        history.add(huemix::Color(color));
    QCOMPARE(history.toText(), QByteArray("#ff9933\n#000000\n#ffffff\n#302010\n"));
    const std::optional<ColorHistory> read = ColorHistory::fromText(history.toText());
    QVERIFY(read);
    QCOMPARE(read->colors(), history.colors());
}

// What a file holds, newest first, as the list reads it, and how many lines
// were skipped; "broken" where the whole file is set aside.
void TestColorHistory::readsTheFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("skipped");
    QTest::newRow("empty") << QByteArray() << QString() << 0;
    QTest::newRow("two lines") << QByteArray("#3399ff\n#000000\n") << QStringLiteral("#3399ff #000000") << 0;
    QTest::newRow("upper case, CR LF, blanks, empty lines")
        << QByteArray(" #3399FF \r\n\r\n#abcdef") << QStringLiteral("#3399ff #abcdef") << 0;
    QTest::newRow("repeats in a row made one")
        << QByteArray("#010203\n#010203\n#040506\n") << QStringLiteral("#010203 #040506") << 0;
    // A damaged line costs only itself.
    QTest::newRow("a name") << QByteArray("#3399ff\nred\n") << QStringLiteral("#3399ff") << 1;
    QTest::newRow("bad lines among good ones")
        << QByteArray("#3399ff\n#33\nred\r\n#000000\n#0000") << QStringLiteral("#3399ff #000000") << 3;
    QTest::newRow("repeats around a bad line made one")
        << QByteArray("#010203\nx\n#010203\n") << QStringLiteral("#010203") << 1;
    // No history at all: nothing of it is read.
    QTest::newRow("three digits") << QByteArray("#39f\n") << QStringLiteral("broken") << 0;
    QTest::newRow("no hash") << QByteArray("3399ff\n") << QStringLiteral("broken") << 0;
    QTest::newRow("not hex") << QByteArray("#3399fg\n") << QStringLiteral("broken") << 0;
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n", 8) << QStringLiteral("broken") << 0;
    QTest::newRow("NUL inside") << QByteArray("#3399ff\0\n", 9) << QStringLiteral("broken") << 0;
    QTest::newRow("NUL among good lines")
        << QByteArray("#3399ff\n\0\0\n#000000\n", 18) << QStringLiteral("broken") << 0;
}

void TestColorHistory::readsTheFile()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, kept);
    QFETCH(int, skipped);
    int bad = -1;
    const std::optional<ColorHistory> history = ColorHistory::fromText(text, &bad);
    QCOMPARE(history ? listed(*history) : QStringLiteral("broken"), kept);
    if (history)
        QCOMPARE(bad, skipped);
}

// This run's colours (added in the order given) on top of what the other
// run left, newest first, the rules kept.
void TestColorHistory::mergesTwoRuns_data()
{
    QTest::addColumn<QList<uint>>("newer");
    QTest::addColumn<QList<uint>>("older");
    QTest::addColumn<QString>("both");
    QTest::newRow("nothing new") << colors({}) << colors({0x0000FF, 0x00FF00}) << QStringLiteral("#00ff00 #ff0000");
    QTest::newRow("nothing older") << colors({0x0000FF, 0x00FF00}) << colors({}) << QStringLiteral("#00ff00 #ff0000");
    QTest::newRow("this run first") << colors({0x0000FF, 0x00FF00}) << colors({0xFF0000})
                                    << QStringLiteral("#00ff00 #ff0000 #0000ff");
    QTest::newRow("no repeat in a row where they meet")
        << colors({0x0000FF, 0x00FF00}) << colors({0xFF0000, 0x0000FF}) << QStringLiteral("#00ff00 #ff0000 #0000ff");
    QTest::newRow("at most twenty, the older cut")
        << reds(1, 15) << reds(101, 15) << redCodes(15, 1) + QLatin1Char(' ') + redCodes(115, 111);
}

void TestColorHistory::mergesTwoRuns()
{
    QFETCH(QList<uint>, newer);
    QFETCH(QList<uint>, older);
    QFETCH(QString, both);
    const ColorHistory merged = made(newer).over(made(older));
    QCOMPARE(listed(merged), both);
}

QTEST_APPLESS_MAIN(TestColorHistory)
#include "tst_colorhistory.moc"
