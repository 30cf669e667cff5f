#include "mixer/ColorRef.h"
#include "palette/CellName.h"
#include "palette/GimpPalette.h"

#include <QRandomGenerator>
#include <QTest>

using huemix::PaletteCells;

Q_DECLARE_METATYPE(PaletteCells)

class TestGimpPalette final : public QObject {
    Q_OBJECT
private slots:
    void sniffs_data();
    void sniffs();
    void reads_data();
    void reads();
    void readsOnlyTheScan_data();
    void readsOnlyTheScan();
    void writesAsGimpDoes();
    void writesTheName_data();
    void writesTheName();
    void writesTheLowThreeBytes_data();
    void writesTheLowThreeBytes();
    void roundTrips_data();
    void roundTrips();
    void readsNames_data();
    void readsNames();
    void namesRoundTrip();
};

namespace {

using Colors = QList<huemix::Color>;

constexpr qsizetype kMiB = 1024 * 1024;
const QByteArray kBom = "\xEF\xBB\xBF";
const QByteArray kHeader = "GIMP Palette\n";

huemix::Color rgb(int red, int green, int blue) { return huemix::Color(red, green, blue); }

// Lines of count distinct colours, with names; colours() gives the values.
QByteArray colorLines(int count, int first = 0)
{
    QByteArray text;
    for (int i = first; i < first + count; ++i)
        text +=
            QByteArray::number(i) + " " + QByteArray::number(255 - i) + " 7\tColour " + QByteArray::number(i) + "\n";
    return text;
}

Colors colors(int count, int first = 0)
{
    Colors values;
    for (int i = first; i < first + count; ++i)
        values.append(rgb(i, 255 - i, 7));
    return values;
}

// A line the reader must skip, between two it must take.
QByteArray between(const QByteArray& line) { return kHeader + "1 2 3\n" + line + "\n4 5 6\n"; }

// Bytes from a fixed seed: the same "random" file on every run.
QByteArray noise(qsizetype size)
{
    QRandomGenerator generator(13);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(generator.bounded(256));
    return bytes;
}

// A palette as GIMP saves one, with a comment and names added by hand.
const QByteArray kGimpFile = "GIMP Palette\n"
                             "Name: Tango Icons\n"
                             "Columns: 3\n"
                             "#\n"
                             "# Names may hold numbers, tabs and any UTF-8.\n"
                             "252 233  79\tButter 1\n"
                             "237 212   0\tButter 2\n"
                             "  0   0   0\tUntitled\n"
                             "255 255 255\tWei\xC3\x9F \xE2\x80\x94 white\n"
                             " 46  52  54\t\xE6\x97\xA5\xE6\x9C\xAC 10 20 30\t#2e3436\n"
                             "# a comment between colours\n"
                             "138 226  52\tChameleon 1\n";
const Colors kGimpColors{rgb(252, 233, 79),  rgb(237, 212, 0), rgb(0, 0, 0),
                         rgb(255, 255, 255), rgb(46, 52, 54),  rgb(138, 226, 52)};

PaletteCells ramp()
{
    PaletteCells cells;
    for (int i = 0; i < 40; ++i)
        cells[i] = rgb(6 * i, 255 - 3 * i, (97 * i) % 256);
    return cells;
}

} // namespace

void TestGimpPalette::sniffs_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("gimp");

    QTest::newRow("LF") << QByteArray("GIMP Palette\nName: x\n") << true;
    QTest::newRow("CR LF") << QByteArray("GIMP Palette\r\nName: x\r\n") << true;
    QTest::newRow("lone CR") << QByteArray("GIMP Palette\rName: x\r") << true;
    QTest::newRow("nothing after the header") << QByteArray("GIMP Palette") << true;
    QTest::newRow("byte-order mark") << QByteArray(kBom + "GIMP Palette\n") << true;
    QTest::newRow("trailing blanks") << QByteArray("GIMP Palette \t \r\n") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("header cut short") << QByteArray("GIMP Palett") << false;
    QTest::newRow("more on the header line") << QByteArray("GIMP Palettes\n") << false;
    QTest::newRow("words after the header") << QByteArray("GIMP Palette v2\n") << false;
    QTest::newRow("blank before the header") << QByteArray(" GIMP Palette\n") << false;
    QTest::newRow("empty first line") << QByteArray("\nGIMP Palette\n") << false;
    QTest::newRow("lower case") << QByteArray("gimp palette\n") << false;
    QTest::newRow("two byte-order marks") << QByteArray(kBom + kBom + "GIMP Palette\n") << false;
    QTest::newRow("half a byte-order mark") << QByteArray("\xEF\xBBGIMP Palette\n") << false;
    QTest::newRow("NUL in the header") << QByteArray("GIMP Palette\0\n", 14) << false;
    QTest::newRow("a .pa file") << QByteArray("5649426\r\n255\r\n") << false;
    QTest::newRow("binary") << noise(4096) << false;
}

void TestGimpPalette::sniffs()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, gimp);
    QCOMPARE(huemix::isGimpPalette(bytes), gimp);
    // The reader takes the same decision.
    QCOMPARE(huemix::readGimpPalette(bytes + "\n1 2 3\n").has_value(), gimp);
}

void TestGimpPalette::reads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Empty: the reader refuses the bytes.
    QTest::addColumn<Colors>("expected");

    const Colors twoGood{rgb(1, 2, 3), rgb(4, 5, 6)};
    const QByteArray megabyte(kMiB, 'x');

    QTest::newRow("written by GIMP") << kGimpFile << kGimpColors;

    // How many: none, up to the forty cells, never more.
    QTest::newRow("header only") << kHeader << Colors{};
    QTest::newRow("header, name, columns, comments")
        << QByteArray(kHeader + "Name: 1 2 3\nColumns: 20\n#\n# 4 5 6\n") << Colors{};
    QTest::newRow("not a palette, colours after") << QByteArray("GIMP\n1 2 3\n") << Colors{};
    QTest::newRow("1 colour") << QByteArray(kHeader + colorLines(1)) << colors(1);
    QTest::newRow("39 colours") << QByteArray(kHeader + colorLines(39)) << colors(39);
    QTest::newRow("40 colours") << QByteArray(kHeader + colorLines(40)) << colors(40);
    QTest::newRow("41 colours") << QByteArray(kHeader + colorLines(41)) << colors(40);
    QTest::newRow("200 colours") << QByteArray(kHeader + colorLines(200)) << colors(40);
    QTest::newRow("40 after skipped lines")
        << QByteArray(kHeader + colorLines(20) + "# more\nbad\n\n" + colorLines(30, 20)) << colors(40);

    // Lines that are no colour.
    QTest::newRow("256") << between("256 0 0") << twoGood;
    QTest::newRow("256 last") << between("0 0 256") << twoGood;
    QTest::newRow("beyond int") << between("0 99999999999999999999 0") << twoGood;
    QTest::newRow("minus") << between("-1 0 0") << twoGood;
    QTest::newRow("plus") << between("+1 0 0") << twoGood;
    QTest::newRow("two numbers") << between("10 20") << twoGood;
    QTest::newRow("two numbers and a name") << between("10 20\tred") << twoGood;
    QTest::newRow("letters") << between("a b c") << twoGood;
    QTest::newRow("name touching the numbers") << between("10 20 30red") << twoGood;
    QTest::newRow("numbers touching") << between("10 20 30-40") << twoGood;
    QTest::newRow("commas") << between("10,20,30") << twoGood;
    QTest::newRow("hex") << between("0x10 0x20 0x30") << twoGood;
    QTest::newRow("fraction") << between("1.5 2 3") << twoGood;
    QTest::newRow("empty line") << between("") << twoGood;
    QTest::newRow("blanks only") << between(" \t ") << twoGood;
    QTest::newRow("comment with numbers") << between("# 10 20 30") << twoGood;
    QTest::newRow("Columns:") << between("Columns: 20") << twoGood;
    QTest::newRow("second header") << between("GIMP Palette") << twoGood;
    QTest::newRow("NUL before") << between(QByteArray("\0 10 20 30", 10)) << twoGood;
    QTest::newRow("NUL touching") << between(QByteArray("10 20 30\0", 9)) << twoGood;
    QTest::newRow("form feed as blank") << between("10\f20\f30") << twoGood;

    // Lines that are colours, however they are spaced or named.
    QTest::newRow("tabs between") << between("9\t8\t7") << Colors{rgb(1, 2, 3), rgb(9, 8, 7), rgb(4, 5, 6)};
    QTest::newRow("leading and trailing blanks")
        << between(" \t 9  8  7 \t") << Colors{rgb(1, 2, 3), rgb(9, 8, 7), rgb(4, 5, 6)};
    QTest::newRow("name after spaces") << between("9 8 7 Red  dish")
                                       << Colors{rgb(1, 2, 3), rgb(9, 8, 7), rgb(4, 5, 6)};
    QTest::newRow("fourth number is a name")
        << between("9 8 7 300") << Colors{rgb(1, 2, 3), rgb(9, 8, 7), rgb(4, 5, 6)};
    QTest::newRow("leading zeros") << between("0000255 000 0") << Colors{rgb(1, 2, 3), rgb(255, 0, 0), rgb(4, 5, 6)};
    QTest::newRow("binary name") << between(QByteArray("9 8 7\t\xFF\0\x01\xFE", 10))
                                 << Colors{rgb(1, 2, 3), rgb(9, 8, 7), rgb(4, 5, 6)};

    // Line ends and the byte-order mark.
    QByteArray crLf = kGimpFile;
    crLf.replace("\n", "\r\n");
    QByteArray loneCr = kGimpFile;
    loneCr.replace('\n', '\r');
    QByteArray mixed = kGimpFile;
    mixed.replace("Butter 1\n", "Butter 1\r\n").replace("Untitled\n", "Untitled\r");
    QTest::newRow("CR LF") << crLf << kGimpColors;
    QTest::newRow("lone CR") << loneCr << kGimpColors;
    QTest::newRow("mixed line ends") << mixed << kGimpColors;
    QTest::newRow("no final line end") << kGimpFile.chopped(1) << kGimpColors;
    QTest::newRow("byte-order mark") << QByteArray(kBom + kGimpFile) << kGimpColors;
    QTest::newRow("byte-order mark, CR LF") << QByteArray(kBom + crLf) << kGimpColors;
    QTest::newRow("CR CR LF") << QByteArray("GIMP Palette\r\r\n1 2 3\r\r\n") << Colors{rgb(1, 2, 3)};

    // Megabyte lines.
    QTest::newRow("1 MB comment") << between("# " + megabyte) << twoGood;
    QTest::newRow("1 MB Name:") << QByteArray(kHeader + "Name: " + megabyte + "\n1 2 3\n4 5 6\n") << twoGood;
    QTest::newRow("1 MB junk") << between(megabyte) << twoGood;
    QTest::newRow("1 MB of digits") << between(QByteArray(kMiB, '1') + " 2 3") << twoGood;
    QTest::newRow("1 MB of zeros") << between(QByteArray(kMiB, '0') + " 2 3")
                                   << Colors{rgb(1, 2, 3), rgb(0, 2, 3), rgb(4, 5, 6)};
    QTest::newRow("1 MB of blanks first")
        << between(QByteArray(kMiB, ' ') + "9 8 7") << Colors{rgb(1, 2, 3), rgb(9, 8, 7), rgb(4, 5, 6)};
    QTest::newRow("1 MB of blanks between")
        << between("9" + QByteArray(kMiB, '\t') + "8 7") << Colors{rgb(1, 2, 3), rgb(9, 8, 7), rgb(4, 5, 6)};
    QTest::newRow("1 MB name") << between("9 8 7\t" + megabyte) << Colors{rgb(1, 2, 3), rgb(9, 8, 7), rgb(4, 5, 6)};
    QTest::newRow("1 MB of numbers") << between(QByteArray("9 ").repeated(kMiB / 2))
                                     << Colors{rgb(1, 2, 3), rgb(9, 9, 9), rgb(4, 5, 6)};
    QTest::newRow("1 MB last line") << QByteArray(kHeader + "1 2 3\n4 5 6\t" + megabyte) << twoGood;
    QTest::newRow("1 MB of empty lines") << between(QByteArray(kMiB, '\n')) << twoGood;
    QTest::newRow("1 MB of CR LF") << between(QByteArray("\r\n").repeated(kMiB / 2)) << twoGood;

    // Binary files.
    QTest::newRow("binary") << noise(kMiB) << Colors{};
    QTest::newRow("PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << Colors{};
    QTest::newRow("binary after the header") << QByteArray(kHeader + noise(kMiB)) << Colors{};
    QTest::newRow("binary around colours")
        << QByteArray(kHeader + noise(kMiB) + "\n1 2 3\n" + noise(kMiB) + "\n4 5 6\n") << twoGood;
}

void TestGimpPalette::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Colors, expected);
    const std::optional<std::vector<huemix::Color>> read = huemix::readGimpPalette(bytes);
    QCOMPARE(read.has_value(), !expected.isEmpty());
    if (read) {
        QCOMPARE(Colors(read->begin(), read->end()), expected);
        // Callers sniff first: what reads must be recognised.
        QVERIFY(huemix::isGimpPalette(bytes));
    }
}

void TestGimpPalette::readsOnlyTheScan_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Colors>("expected");

    const qsizetype scan = huemix::kGimpPaletteScanBytes;
    // A comment filling the file up to `end` bytes, after `text`.
    const auto filledTo = [](const QByteArray& text, qsizetype end) {
        return text + "#" + QByteArray(end - text.size() - 2, '.') + "\n";
    };
    const QByteArray start = kHeader + colorLines(3);

    QTest::newRow("colours past the scan") << QByteArray(filledTo(start, scan + 10) + colorLines(5, 3)) << colors(3);
    QTest::newRow("line end as the scan's last byte")
        << QByteArray(filledTo(start, scan - 8) + "3 252 7\n" + colorLines(5, 4)) << colors(4);
    QTest::newRow("line end just past the scan")
        << QByteArray(filledTo(start, scan - 7) + "3 252 7\n" + colorLines(5, 4)) << colors(3);
    QTest::newRow("line cut inside a number")
        << QByteArray(filledTo(start, scan - 7) + "12 34 5" + "6\n" + colorLines(5, 4)) << colors(3);
    QTest::newRow("file ends with the scan") << QByteArray(filledTo(start, scan - 7) + "3 252 7") << colors(4);
    QTest::newRow("file ends a byte after the scan") << QByteArray(filledTo(start, scan - 7) + "3 252 78") << colors(3);
    QTest::newRow("CR LF across the end of the scan")
        << QByteArray(filledTo(start, scan - 8) + "3 252 7\r\n") << colors(4);
    QTest::newRow("header cut by the scan")
        << QByteArray("GIMP Palette" + QByteArray(scan, ' ') + "\n" + colorLines(5)) << Colors{};
    QTest::newRow("forty found before the scan ends")
        << QByteArray(kHeader + colorLines(40) + noise(2 * scan)) << colors(40);
}

// What the reader takes from a file lies within kGimpPaletteReadLimit bytes.
void TestGimpPalette::readsOnlyTheScan()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Colors, expected);
    for (const QByteArray& part : {bytes, bytes.left(huemix::kGimpPaletteReadLimit)}) {
        const std::optional<std::vector<huemix::Color>> read = huemix::readGimpPalette(part);
        QCOMPARE(read.has_value(), !expected.isEmpty());
        if (read)
            QCOMPARE(Colors(read->begin(), read->end()), expected);
    }
}

void TestGimpPalette::writesAsGimpDoes()
{
    PaletteCells cells;
    for (int i = 0; i < 40; ++i)
        cells[i] = huemix::defaultPaletteEntry(i);
    cells[0] = rgb(255, 0, 0);
    cells[1] = rgb(0, 128, 9);
    cells[39] = rgb(100, 10, 1);
    const QByteArray text = huemix::formatGimpPalette(QStringLiteral("Sunset"), cells);
    QVERIFY2(text.startsWith("GIMP Palette\n"
                             "Name: Sunset\n"
                             "Columns: 20\n"
                             "# Huemix palette: forty cells in two rows of twenty\n"
                             "255   0   0\tCell 01\n"
                             "  0 128   9\tCell 02\n"
                             " 24  24 255\tCell 03\n"),
             text.constData());
    QVERIFY(text.endsWith("\n216 216 255\tCell 39\n100  10   1\tCell 40\n"));
    QCOMPARE(text.count('\n'), 44);
    QVERIFY(!text.contains('\r'));
}

void TestGimpPalette::writesTheName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("plain") << QStringLiteral("my colours") << QByteArray("Name: my colours\n");
    QTest::newRow("empty") << QString() << QByteArray("Name: \n");
    QTest::newRow("UTF-8") << QStringLiteral("Farben \u00fc \u8272")
                           << QByteArray("Name: Farben \xC3\xBC \xE8\x89\xB2\n");
    QTest::newRow("line breaks") << QStringLiteral("one\ntwo\r\nthree\rfour")
                                 << QByteArray("Name: one two  three four\n");
    QTest::newRow("controls") << QStringLiteral("a\tb\u0001c\u007fd\u0085e") << QByteArray("Name: a b c d e\n");
    QTest::newRow("a number line") << QStringLiteral("\n1 2 3") << QByteArray("Name:  1 2 3\n");
}

void TestGimpPalette::writesTheName()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, line);
    PaletteCells cells;
    cells.fill(rgb(10, 20, 30));
    const QByteArray text = huemix::formatGimpPalette(name, cells);
    QCOMPARE(text.split('\n').value(1) + "\n", line);
    QCOMPARE(text.count('\n'), 44);
    // The name never turns into a colour.
    QCOMPARE(huemix::readGimpPalette(text)->front(), rgb(10, 20, 30));
}

void TestGimpPalette::writesTheLowThreeBytes_data()
{
    QTest::addColumn<uint>("cell");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("black") << 0u << QByteArray("  0   0   0\tCell 01");
    QTest::newRow("white") << 0xFFFFFFu << QByteArray("255 255 255\tCell 01");
    QTest::newRow("red low") << 0x00123456u << QByteArray(" 86  52  18\tCell 01");
    QTest::newRow("top byte set") << 0xFF123456u << QByteArray(" 86  52  18\tCell 01");
    QTest::newRow("top bit only") << 0x80000000u << QByteArray("  0   0   0\tCell 01");
    QTest::newRow("all bits") << 0xFFFFFFFFu << QByteArray("255 255 255\tCell 01");
}

void TestGimpPalette::writesTheLowThreeBytes()
{
    QFETCH(uint, cell);
    QFETCH(QByteArray, line);
    PaletteCells cells{};
    cells[0] = huemix::Color(cell);
    QCOMPARE(huemix::formatGimpPalette(QString(), cells).split('\n').value(4), line);
}

void TestGimpPalette::roundTrips_data()
{
    QTest::addColumn<PaletteCells>("cells");

    PaletteCells defaults;
    for (int i = 0; i < 40; ++i)
        defaults[i] = huemix::defaultPaletteEntry(i);
    PaletteCells topBytes = ramp();
    for (int i = 0; i < 40; ++i)
        topBytes[i] = huemix::Color(topBytes[i].packed() | uint(i * 37 % 256) << 24);
    PaletteCells black{};
    PaletteCells allBits;
    allBits.fill(huemix::Color(0xFFFFFFFFu));

    QTest::newRow("default palette") << defaults;
    QTest::newRow("forty different") << ramp();
    QTest::newRow("top bytes set") << topBytes;
    QTest::newRow("black") << black;
    QTest::newRow("all bits set") << allBits;
}

void TestGimpPalette::roundTrips()
{
    QFETCH(PaletteCells, cells);
    const QByteArray text = huemix::formatGimpPalette(QStringLiteral("Round \u00e9 trip"), cells);
    QVERIFY(huemix::isGimpPalette(text));
    const std::optional<std::vector<huemix::Color>> read = huemix::readGimpPalette(text);
    QVERIFY(read);
    QCOMPARE(read->size(), std::size_t(40));
    for (int i = 0; i < 40; ++i)
        QCOMPARE((*read)[i], cells[i].rgb());
}

void TestGimpPalette::readsNames_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("written by GIMP") << kGimpFile
                                     << QStringList{"Butter 1",
                                                    "Butter 2",
                                                    "Untitled",
                                                    QStringLiteral("Wei\u00df \u2014 white"),
                                                    QStringLiteral("\u65e5\u672c 10 20 30\t#2e3436"),
                                                    "Chameleon 1"};
    QTest::newRow("none") << QByteArray(kHeader + "1 2 3\n4 5 6 \t \n") << QStringList{"", ""};
    QTest::newRow("blanks inside and after kept") << QByteArray(kHeader + "1 2 3 \t a  b \n") << QStringList{"a  b "};
    QTest::newRow("our placeholder at its place")
        << QByteArray(kHeader + "1 2 3\tCell 01\n4 5 6\tCell 02\n") << QStringList{"", ""};
    QTest::newRow("a placeholder elsewhere is a name")
        << QByteArray(kHeader + "1 2 3\tCell 02\n4 5 6\tCell 1\n") << QStringList{"Cell 02", "Cell 1"};
    QTest::newRow("placeholder after a skipped line")
        << QByteArray(kHeader + "# x\n1 2 3\tCell 01\n") << QStringList{""};
    QTest::newRow("broken UTF-8") << QByteArray(kHeader + "1 2 3\ta\xFF\n") << QStringList{QStringLiteral("a\ufffd")};
    QTest::newRow("cut to the limit") << QByteArray(kHeader + "1 2 3\t" + QByteArray(300, 'n') + "\n")
                                      << QStringList{QString(255, u'n')};
    QTest::newRow("cut between whole characters")
        << QByteArray(kHeader + "1 2 3\t" + QByteArray("\xF0\x9F\x8E\xA8").repeated(300) + "\n")
        << QStringList{QString::fromUtf8(QByteArray("\xF0\x9F\x8E\xA8").repeated(255))};
}

void TestGimpPalette::readsNames()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    const std::optional<huemix::PaletteRead> read = huemix::readNamedGimpPalette(bytes);
    QVERIFY(read);
    QStringList readNames;
    for (const huemix::NamedColor& entry : read->colors)
        readNames << entry.name;
    QCOMPARE(readNames, names);
    // The colours are those the plain reader gives.
    const std::optional<std::vector<huemix::Color>> colors = huemix::readGimpPalette(bytes);
    QCOMPARE(colors->size(), read->colors.size());
    for (std::size_t i = 0; i < read->colors.size(); ++i)
        QCOMPARE(read->colors[i].color, (*colors)[i]);
}

// Names as designers write them come back as they went, beside unnamed cells.
void TestGimpPalette::namesRoundTrip()
{
    huemix::PaletteNames names;
    names[0] = QStringLiteral("Brand blue");
    names[1] = QStringLiteral("\"quoted\" 'and' \\ back");
    names[2] = QStringLiteral("\u65e5\u672c\u8a9e \U0001F3A8 \u0627\u0644\u0639\u0631\u0628\u064a\u0629");
    names[3] = QStringLiteral("--color-primary");
    names[4] = QString(huemix::kCellNameLimit, u'w');
    names[5] = QStringLiteral("100% %1 %2");
    names[6] = QStringLiteral("Cell 01");
    names[39] = QStringLiteral("last");
    const QByteArray text = huemix::formatGimpPalette(QStringLiteral("Named"), ramp(), names);
    const std::optional<huemix::PaletteRead> read = huemix::readNamedGimpPalette(text);
    QVERIFY(read);
    QCOMPARE(read->colors.size(), std::size_t(40));
    for (std::size_t i = 0; i < 40; ++i) {
        QCOMPARE(read->colors[i].color, ramp()[i]);
        QCOMPARE(read->colors[i].name, names[i]);
    }
    // An unnamed cell is its numbers alone: GIMP needs no name.
    QVERIFY(!text.split('\n').value(4 + 7).contains('\t'));
}

QTEST_GUILESS_MAIN(TestGimpPalette)
#include "tst_gimppalette.moc"
