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

// What a file holds, newest first, as the list reads it; "broken" where the
// whole file is set aside.
void TestColorHistory::readsTheFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("kept");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("two lines") << QByteArray("#3399ff\n#000000\n") << QStringLiteral("#3399ff #000000");
    QTest::newRow("upper case, CR LF, blanks, empty lines")
        << QByteArray(" #3399FF \r\n\r\n#abcdef") << QStringLiteral("#3399ff #abcdef");
    QTest::newRow("repeats in a row made one")
        << QByteArray("#010203\n#010203\n#040506\n") << QStringLiteral("#010203 #040506");
    QTest::newRow("a name") << QByteArray("#3399ff\nred\n") << QStringLiteral("broken");
    QTest::newRow("three digits") << QByteArray("#39f\n") << QStringLiteral("broken");
    QTest::newRow("no hash") << QByteArray("3399ff\n") << QStringLiteral("broken");
    QTest::newRow("not hex") << QByteArray("#3399fg\n") << QStringLiteral("broken");
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n", 8) << QStringLiteral("broken");
    QTest::newRow("NUL inside") << QByteArray("#3399ff\0\n", 9) << QStringLiteral("broken");
}

void TestColorHistory::readsTheFile()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, kept);
    const std::optional<ColorHistory> history = ColorHistory::fromText(text);
    QCOMPARE(history ? listed(*history) : QStringLiteral("broken"), kept);
}

QTEST_APPLESS_MAIN(TestColorHistory)
#include "tst_colorhistory.moc"
