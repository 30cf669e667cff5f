#include "palette/PaletteFormat.h"

#include <QTest>

using huemix::PaletteCells;

class TestPaletteFormat final : public QObject {
    Q_OBJECT
private slots:
    void writesTheExampleExactly();
    void readsBackWhatItWrites();
    void reads_data();
    void reads();
    void refusesAnEmptyFile();
    void readLimitCoversEveryRead_data();
    void readLimitCoversEveryRead();
    void plainPaletteFile_data();
    void plainPaletteFile();
};

namespace {

constexpr huemix::Color kWhite(255, 255, 255);

QByteArray lines(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += QByteArray::number(i) + "\n";
    return text;
}

QList<uint> numbersFrom(uint first, int count)
{
    QList<uint> values;
    for (int i = 0; i < count; ++i)
        values.append(first + uint(i));
    return values;
}

// A read of exactly 62 characters: a number padded with spaces.
QByteArray padded(const QByteArray& number, int width) { return number + QByteArray(width - number.size(), ' '); }

} // namespace

void TestPaletteFormat::writesTheExampleExactly()
{
    PaletteCells cells;
    cells.fill(kWhite);
    cells[0] = huemix::Color(255);
    cells[1] = huemix::Color(16711680);
    QByteArray expected = "5649426\r\n255\r\n16711680\r\n";
    for (int i = 2; i < 40; ++i)
        expected += "16777215\r\n";
    QCOMPARE(huemix::formatPaletteFile(huemix::Color(5649426), cells), expected);
}

void TestPaletteFormat::readsBackWhatItWrites()
{
    PaletteCells cells;
    for (int i = 0; i < 40; ++i)
        cells[i] = huemix::Color(0x010203u * uint(i));
    cells[5] = huemix::Color(0xFFFFFFFFu);
    cells[6] = huemix::Color(0x80000000u);
    cells[7] = huemix::Color(0x7FFFFFFFu);
    cells[8] = huemix::Color(0x1000000u);
    const QByteArray text = huemix::formatPaletteFile(huemix::Color(0x123456), cells);
    QVERIFY(text.contains("\r\n-1\r\n-2147483648\r\n2147483647\r\n16777216\r\n"));
    const auto contents = huemix::readPaletteFile(text);
    QVERIFY(contents);
    QCOMPARE(contents->color, huemix::Color(0x123456u));
    QVERIFY(contents->cells == cells);
}

void TestPaletteFormat::reads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<uint>("color");
    // The first cells; every cell after them must be white.
    QTest::addColumn<QList<uint>>("cells");

    QTest::newRow("only line 1") << QByteArray("5649426\r\n") << 5649426u << QList<uint>{};
    QTest::newRow("CR LF") << QByteArray("1\r\n2\r\n3\r\n") << 1u << QList<uint>{2, 3};
    QTest::newRow("LF") << QByteArray("1\n2\n3\n") << 1u << QList<uint>{2, 3};
    QTest::newRow("no final line break") << QByteArray("1\r\n2\r\n3") << 1u << QList<uint>{2, 3};
    QTest::newRow("single byte") << QByteArray("7") << 7u << QList<uint>{};
    QTest::newRow("minus one") << QByteArray("0\r\n-1\r\n") << 0u << QList<uint>{0xFFFFFFFFu};
    QTest::newRow("beyond 32 bits saturates")
        << QByteArray("99999999999\n-99999999999\n2147483648\n-2147483648\n2147483647\n-2147483649\n") << 0x7FFFFFFFu
        << QList<uint>{0x80000000u, 0x7FFFFFFFu, 0x80000000u, 0x7FFFFFFFu, 0x80000000u};
    QTest::newRow("text reads as 0 or its leading number")
        << QByteArray("#ff0000\n12abc\n  +7\n\t-3x\n- 5\nred\n007\n") << 0u << QList<uint>{12, 7, uint(-3), 0, 0, 7};
    QTest::newRow("empty lines are lines") << QByteArray("\r\n\n\r\n") << 0u << QList<uint>{0, 0};
    QTest::newRow("lone CR is no line break") << QByteArray("1\r2\n3\n") << 1u << QList<uint>{3};
    QTest::newRow("binary") << QByteArray("\x00\xff\x01\n\xfe"
                                          "5\n5\n",
                                          9)
                            << 0u << QList<uint>{0, 5};
    QTest::newRow("61 characters are one read")
        << QByteArray("1\n" + padded("4", 61) + "\n9\n") << 1u << QList<uint>{4, 9};
    QTest::newRow("62 characters then LF are two reads")
        << QByteArray("1\n" + padded("4", 62) + "\n9\n") << 1u << QList<uint>{4, 0, 9};
    QTest::newRow("62 characters then CR LF are two reads")
        << QByteArray("1\r\n" + padded("4", 62) + "\r\n9\r\n") << 1u << QList<uint>{4, 0, 9};
    QTest::newRow("long line continues as values of its own")
        << QByteArray("1\n" + padded("4", 62) + "123" + QByteArray(59, 'x') + "56\n") << 1u << QList<uint>{4, 123, 56};
    QTest::newRow("long first line") << QByteArray(padded("8", 62) + "9\n") << 8u << QList<uint>{9};
    QTest::newRow("21 lines") << lines(21) << 0u << numbersFrom(1, 20);
    QTest::newRow("100 lines") << lines(100) << 0u << numbersFrom(1, 40);
}

void TestPaletteFormat::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(uint, color);
    QFETCH(QList<uint>, cells);
    const auto contents = huemix::readPaletteFile(bytes);
    QVERIFY(contents);
    QCOMPARE(contents->color.packed(), color);
    for (int i = 0; i < 40; ++i)
        QCOMPARE(contents->cells[i].packed(), i < cells.size() ? cells[i] : kWhite.packed());
}

void TestPaletteFormat::refusesAnEmptyFile() { QVERIFY(!huemix::readPaletteFile(QByteArray())); }

void TestPaletteFormat::readLimitCoversEveryRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Numbers at the end of the widest reads, so a cut anywhere short shows.
    QByteArray widest;
    QByteArray lone;
    for (int i = 0; i < 41; ++i) {
        widest += QByteArray(59, ' ') + QByteArray::number(10 + i) + "\r\n";
        lone += QByteArray(59, ' ') + QByteArray::number(10 + i) + "\r";
    }
    QTest::newRow("reads of 62 characters ending in CR LF") << widest + "junk\r\n";
    QTest::newRow("reads of 62 characters ending in a lone CR") << lone + "7\r\n";
}

void TestPaletteFormat::readLimitCoversEveryRead()
{
    QFETCH(QByteArray, bytes);
    const auto whole = huemix::readPaletteFile(bytes);
    const auto cut = huemix::readPaletteFile(bytes.left(huemix::kPaletteReadLimit));
    QVERIFY(whole && cut);
    QCOMPARE(cut->color, whole->color);
    QVERIFY(cut->cells == whole->cells);
    QCOMPARE(whole->cells[39], huemix::Color(50u));
}

// What a file from outside must be to replace the palette, whatever the
// lenient reader would make of it.
void TestPaletteFormat::plainPaletteFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("plain");

    PaletteCells cells;
    cells.fill(kWhite);
    cells[3] = huemix::Color(0xFFFFFFFFu);
    const QByteArray written = huemix::formatPaletteFile(huemix::Color(0x123456), cells);
    QByteArray lf = written;
    lf.replace("\r\n", "\n");
    QTest::newRow("as Save writes it") << written << true;
    QTest::newRow("LF line ends") << lf << true;
    QTest::newRow("no final line break") << written.chopped(2) << true;
    QTest::newRow("blanks and signs around the numbers") << QByteArray(" +1 \r\n\t-2\t\r\n" + lines(39)) << true;
    QTest::newRow("widest number that is one read") << QByteArray(padded("7", 61) + "\n" + lines(40)) << true;
    QTest::newRow("beyond 32 bits, still a number") << QByteArray("99999999999\n" + lines(40)) << true;
    QTest::newRow("more numbers after line 41") << lines(100) << true;
    QTest::newRow("empty lines after line 41") << QByteArray(written + "\r\n\r\n\n") << true;

    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("40 lines") << lines(40) << false;
    QTest::newRow("only line 1") << QByteArray("5649426\r\n") << false;
    QTest::newRow("an empty line among the first 41") << QByteArray("1\n\n" + lines(40)) << false;
    QTest::newRow("41 empty lines") << QByteArray(41, '\n') << false;
    QTest::newRow("a word after line 41") << QByteArray(written + "junk\r\n") << false;
    QTest::newRow("a hex code") << QByteArray("#ff0000\n" + lines(40)) << false;
    QTest::newRow("a number with text after it") << QByteArray("12abc\n" + lines(40)) << false;
    QTest::newRow("a sign alone") << QByteArray("-\n" + lines(40)) << false;
    QTest::newRow("a blank inside the number") << QByteArray("1 2\n" + lines(40)) << false;
    QTest::newRow("62 characters, two reads") << QByteArray(padded("7", 62) + "\n" + lines(40)) << false;
    QTest::newRow("lone CR line ends") << QByteArray(lines(41)).replace('\n', '\r') << false;
    QTest::newRow("a stray CR") << QByteArray("1\r\r\n" + lines(40)) << false;
    QTest::newRow("a PulseAudio script") << QByteArray("#!/usr/bin/pulseaudio -nF\n.fail\nload-module "
                                                       "module-device-restore\n")
                                         << false;
    QTest::newRow("a GIMP palette") << QByteArray("GIMP Palette\nName: x\n" + lines(41)) << false;
}

void TestPaletteFormat::plainPaletteFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, plain);
    QCOMPARE(huemix::isPlainPaletteFile(bytes), plain);
    // Whatever it says, the lenient reader still reads every file with a line.
    QCOMPARE(huemix::readPaletteFile(bytes).has_value(), !bytes.isEmpty());
}

QTEST_GUILESS_MAIN(TestPaletteFormat)
#include "tst_paletteformat.moc"
