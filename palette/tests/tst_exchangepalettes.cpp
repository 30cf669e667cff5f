/*
 * Tests the palette formats exchanged with other programs, through the calls that format, read and
 * recognise a palette. One group of tests writes the hard palette of forty cells and reads it
 * back, whole or cut short; another feeds in files as other programs write them, built here byte
 * by byte or given as text. The helpers build these binary files without the program's own
 * writers, so a mistake shared by reader and writer does not go unseen. Most tests are driven by
 * tables whose rows name a format, its bytes and the expected outcome.
 */
#include "HardPalette.h"
#include "mixer/ColorText.h"
#include "palette/ChannelCodes.h"
#include "palette/PaletteFiles.h"

#include <QTest>

#include <cstring>

using huemix::Color;
using huemix::PaletteCells;
using huemix::PaletteKind;
using huemix::PaletteNames;

// Lets a PaletteKind travel through the QVariant that test table columns and QFETCH use.
Q_DECLARE_METATYPE(PaletteKind)

class TestExchangePalettes final : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls the slot with the _data suffix first and then runs its partner once for each
    // row. The names must match exactly, or the partner runs without a table.
    void roundTrips_data();
    void roundTrips();
    void everyColourThroughEachSyntax();
    void readsWhatOthersWrite_data();
    void readsWhatOthersWrite();
    void countsWhatIsLeftOut_data();
    void countsWhatIsLeftOut();
    void refusesBrokenFiles_data();
    void refusesBrokenFiles();
    void survivesEveryCut_data();
    void survivesEveryCut();
    void knowsTheKind_data();
    void knowsTheKind();
};

namespace {

// How a format keeps names: not at all, as given (none where none), or
// with a generated name where a cell has none.
enum class Names { None, Kept, Generated };

// What reading back gives for names written under that rule. Design
// tokens may not have "{", "}" or "." in a name, nor "$" first.
PaletteNames expectedNames(Names rule, PaletteKind kind)
{
    // Starts from the names that were written and changes only what the rule or the format
    // changes, so the remaining names must come back untouched.
    PaletteNames names = hardNames();
    if (kind == PaletteKind::Tokens) {
        // The indices are tied to hardNames(): these cells hold the characters that a token name
        // replaces. Reordering that list means changing these lines too.
        names[10] = QStringLiteral("brace (x) )");
        names[14] = QStringLiteral("\uFF04dollar");
        names[15] = QStringLiteral("a\u00B7b\u00B7c");
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        // None comes first, so a format without names expects empty strings even where the cell
        // had a name. Under Generated the number counts from 1: an unnamed cell at index 0 becomes
        // "color-1".
        if (rule == Names::None)
            names[i].clear();
        else if (rule == Names::Generated && names[i].isEmpty())
            names[i] = QStringLiteral("color-%1").arg(i + 1);
    }
    return names;
}

// Gives an empty array on success and a message otherwise, so that comparing the result with an
// empty QByteArray prints the reason when it fails.
QByteArray readBack(PaletteKind kind, const QByteArray& bytes, PaletteCells& cells, PaletteNames& names)
{
    const std::optional<huemix::PaletteRead> read = huemix::readExchangePalette(kind, bytes);
    if (!read)
        return "nothing read";
    // The exact count is required before the loop below, which indexes the read colours by cell
    // number.
    if (read->colors.size() != cells.size() || read->leftOut != 0)
        return "read " + QByteArray::number(qsizetype(read->colors.size())) + " colours";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i] = read->colors[i].color;
        names[i] = read->colors[i].name;
    }
    return {};
}

// A raw deflate stream, as a ZIP member holds it: zlib's without its
// two-byte header and four-byte check (qCompress puts a length first).
QByteArray deflated(const QByteArray& bytes) { return qCompress(bytes).mid(4 + 2).chopped(4); }

// Low byte first: 0x04034b50 in four bytes gives 50 4B 03 04, which is "PK" followed by 3 and 4.
void putLittle(QByteArray& bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += char((value >> (8 * i)) & 0xFF);
}

// CRC-32 bit by bit, the reflected polynomial 0xEDB88320 of ZIP.
quint32 crc32Of(const QByteArray& bytes)
{
    // The register starts with all bits set and is inverted at the end, as ZIP's CRC-32 requires.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        // A set low bit is shifted out and the polynomial mixed in; a clear one is only shifted
        // out.
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

// A ZIP archive as Krita writes one: the mimetype stored first, the rest
// deflated, with CRCs, written here from PKWARE's layout independently of
// the program's own writer.
QByteArray kritaArchive(const QByteArray& colorSet)
{
    struct Member {
        QByteArray name, data;
        bool deflate;
    };
    // The mimetype has to be first and stored, since a reader recognises the archive by finding
    // that text in its first bytes.
    const Member members[] = {{"mimetype", "krita/x-colorset", false},
                              {"colorset.xml", colorSet, true},
                              {"profiles.xml", "<Profiles/>", true}};
    QByteArray archive, directory;
    for (const Member& member : members) {
        const QByteArray packed = member.deflate ? deflated(member.data) : member.data;
        // The fields that the local header and the directory entry share, built once so that the
        // two cannot disagree.
        QByteArray common;
        putLittle(common, 20, 2);
        putLittle(common, 0, 2);
        putLittle(common, member.deflate ? 8 : 0, 2);
        // Time and date together, both left at zero.
        putLittle(common, 0, 4);
        // The CRC covers the unpacked data, while the two sizes after it are the packed one and
        // then the unpacked one. They differ for the deflated members.
        putLittle(common, crc32Of(member.data), 4);
        putLittle(common, quint32(packed.size()), 4);
        putLittle(common, quint32(member.data.size()), 4);
        putLittle(common, quint32(member.name.size()), 2);
        putLittle(common, 0, 2);
        // Noted before the member is appended, so it points at the local header.
        const quint32 offset = quint32(archive.size());
        putLittle(archive, 0x04034b50, 4);
        archive += common + member.name + packed;
        putLittle(directory, 0x02014b50, 4);
        putLittle(directory, 20, 2);
        directory += common;
        putLittle(directory, 0, 2); // comment
        putLittle(directory, 0, 2); // disk
        putLittle(directory, 0, 2); // internal attributes
        putLittle(directory, 0, 4); // external attributes
        putLittle(directory, offset, 4);
        directory += member.name;
    }
    // The end record needs the place where the directory starts, so the size is taken before the
    // directory is added.
    const quint32 directoryOffset = quint32(archive.size());
    archive += directory;
    putLittle(archive, 0x06054b50, 4);
    putLittle(archive, 0, 4);
    // Both counts are written out by hand and must follow the length of members.
    putLittle(archive, 3, 2);
    putLittle(archive, 3, 2);
    putLittle(archive, quint32(directory.size()), 4);
    putLittle(archive, directoryOffset, 4);
    putLittle(archive, 0, 2);
    return archive;
}

} // namespace

namespace {

// High byte first, as the Adobe formats have their numbers: 0xC001 in two bytes gives C0 01.
void putBig(QByteArray& bytes, quint32 value, int size)
{
    for (int i = size - 1; i >= 0; --i)
        bytes += char((value >> (8 * i)) & 0xFF);
}

void putFloat(QByteArray& bytes, float value)
{
    quint32 bits;
    // Copies the bit pattern without converting the value, and without reading a float through a
    // pointer of another type. 1.0f is 0x3F800000 and is written as 3F 80 00 00.
    std::memcpy(&bits, &value, sizeof bits);
    putBig(bytes, bits, 4);
}

void putUtf16(QByteArray& bytes, const QString& text)
{
    // Writes UTF-16 code units, so a character outside the basic plane becomes its two surrogates
    // in order.
    for (const QChar c : text)
        putBig(bytes, c.unicode(), 2);
}

// One ASE block: a colour of a model and its values, or a group's start or end.
QByteArray aseColor(const QString& name, const QByteArray& model, std::initializer_list<float> values)
{
    QByteArray body;
    // The length counts UTF-16 units including the closing zero, not bytes: "Red" is written as 4.
    putBig(body, quint32(name.size() + 1), 2);
    putUtf16(body, name);
    putBig(body, 0, 2);
    body += model;
    for (const float value : values)
        putFloat(body, value);
    putBig(body, 2, 2);
    QByteArray block;
    putBig(block, 1, 2);
    // The length covers the body only, not the six bytes of type and length before it. For "Red"
    // with three values the body is 2 + 6 + 2 for the name, 4 for the model, 12 for the floats and
    // 2 at the end, 28 bytes in all.
    putBig(block, quint32(body.size()), 4);
    return block + body;
}

// A group's start has a name in the same form as a colour's, but neither model nor values: "Brand"
// gives a body of 2 + 10 + 2 = 14 bytes.
QByteArray aseGroup(const QString& name)
{
    QByteArray body;
    putBig(body, quint32(name.size() + 1), 2);
    putUtf16(body, name);
    putBig(body, 0, 2);
    QByteArray block;
    putBig(block, 0xC001, 2);
    putBig(block, quint32(body.size()), 4);
    return block + body;
}

// The size is passed because the literal contains zero bytes, at which a plain C string would end.
// The four zeros say that the block has no body.
QByteArray aseGroupEnd() { return QByteArray("\xC0\x02\0\0\0\0", 6); }

// The block count comes from the caller and is not worked out from the body, so a row can also
// state a count for damaged blocks. Group starts and ends count as blocks.
QByteArray ase(int blocks, const QByteArray& body)
{
    QByteArray bytes("ASEF\0\1\0\0", 8);
    putBig(bytes, quint32(blocks), 4);
    return bytes + body;
}

// An ACO colour: the space and four words, and in version 2 its name.
struct AcoColor {
    quint16 space;
    // Raw words whose meaning depends on the space; they are written as they stand.
    quint16 w[4];
    QString name;
};

QByteArray aco(const QList<AcoColor>& colors, bool withVersion2)
{
    QByteArray bytes;
    putBig(bytes, 1, 2);
    putBig(bytes, quint32(colors.size()), 2);
    for (const AcoColor& color : colors) {
        putBig(bytes, color.space, 2);
        for (const quint16 w : color.w)
            putBig(bytes, w, 2);
    }
    // A version 2 file repeats the whole colour list after the version 1 list, this time with
    // names, so a reader that knows only version 1 can stop here.
    if (!withVersion2)
        return bytes;
    putBig(bytes, 2, 2);
    putBig(bytes, quint32(colors.size()), 2);
    for (const AcoColor& color : colors) {
        putBig(bytes, color.space, 2);
        for (const quint16 w : color.w)
            putBig(bytes, w, 2);
        // The name's length takes four bytes here, against two in an ASE block, and again counts
        // the closing zero.
        putBig(bytes, quint32(color.name.size() + 1), 4);
        putUtf16(bytes, color.name);
        putBig(bytes, 0, 2);
    }
    return bytes;
}

using Expected = QList<huemix::NamedColor>;

// Puts colours, names and their order into one string, so a single comparison checks them together
// and a failure shows the whole list. A colour without a name ends in "=".
QString describe(const std::vector<huemix::NamedColor>& colors)
{
    QStringList parts;
    for (const huemix::NamedColor& color : colors)
        parts.append(QString::fromLatin1(huemix::hexCode(color.color)) + QLatin1Char('=') + color.name);
    return parts.join(QStringLiteral(", "));
}

} // namespace

void TestExchangePalettes::roundTrips_data()
{
    QTest::addColumn<PaletteKind>("kind");
    // Names is passed as an int because, unlike PaletteKind, it is not declared as a metatype.
    QTest::addColumn<int>("names");
    QTest::newRow("GIMP") << PaletteKind::Gimp << int(Names::Kept);
    QTest::newRow("Adobe Swatch Exchange") << PaletteKind::Ase << int(Names::Kept);
    QTest::newRow("Adobe Color Swatch") << PaletteKind::Aco << int(Names::Kept);
    QTest::newRow("LibreOffice") << PaletteKind::LibreOffice << int(Names::Generated);
    QTest::newRow("Krita") << PaletteKind::Krita << int(Names::Kept);
    QTest::newRow("JASC") << PaletteKind::Jasc << int(Names::None);
    QTest::newRow("CSS") << PaletteKind::Css << int(Names::Generated);
    QTest::newRow("SCSS") << PaletteKind::Scss << int(Names::Generated);
    QTest::newRow("Tailwind") << PaletteKind::Tailwind << int(Names::Generated);
    QTest::newRow("design tokens") << PaletteKind::Tokens << int(Names::Generated);
    QTest::newRow("colour codes") << PaletteKind::Codes << int(Names::None);
}

// All forty cells and their names come back, the byte above the colour
// dropped; the kind is known again from the content or the extension.
void TestExchangePalettes::roundTrips()
{
    QFETCH(PaletteKind, kind);
    QFETCH(int, names);
    PaletteCells cells = hardCells();
    // Sets the byte above the red channel, which the formats have no place for; the comparison
    // below is therefore with rgb().
    cells[5] = Color(cells[5].packed() | 0xAB000000u);
    // The quotes in the title check that formats which write it also escape it.
    const QByteArray bytes =
        huemix::formatExchangePalette(kind, QStringLiteral("Test \"palette\""), cells, hardNames());
    PaletteCells readCells{};
    PaletteNames readNames;
    // Must pass before the loop, because after a failure the two arrays still hold their initial
    // values.
    QCOMPARE(readBack(kind, bytes, readCells, readNames), QByteArray());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        QCOMPARE(readCells[i], cells[i].rgb());
        QCOMPARE(readNames[i], expectedNames(Names(names), kind)[i]);
    }
    const QString file = QStringLiteral("p.") + QLatin1String(huemix::paletteExtensionOf(kind));
    // Huemix is not among the rows, so it stands for "not recognised" and makes the comparison
    // fail.
    const PaletteKind known = huemix::paletteKindOf(file, bytes).value_or(PaletteKind::Huemix);
    // A Tailwind theme is CSS text as well, so being recognised as either kind is accepted; the
    // other kinds must match exactly.
    QCOMPARE(known == PaletteKind::Tailwind ? PaletteKind::Css : known,
             kind == PaletteKind::Tailwind ? PaletteKind::Css : kind);
}

// Each way a format writes a colour reads back to that colour, for every
// one of the 16.7 million: the "#rrggbb" code through the paste's reader,
// Adobe Swatch Exchange's floats, Adobe Color Swatch's words, and the
// decimal fractions of Krita and the design tokens.
void TestExchangePalettes::everyColourThroughEachSyntax()
{
    // Failures are counted and compared once after the loops; a check on each of the millions of
    // colours would cost far more time.
    int fractionFails = 0, floatFails = 0, wordFails = 0;
    for (int channel = 0; channel < 256; ++channel) {
        fractionFails += huemix::channelOfFraction(huemix::fractionText(channel).toDouble()) != channel;
        floatFails += huemix::channelOfFraction(double(huemix::floatOfChannel(channel))) != channel;
        wordFails += huemix::channelOfWord(huemix::wordOfChannel(channel)) != channel;
    }
    QCOMPARE(fractionFails, 0);
    QCOMPARE(floatFails, 0);
    QCOMPARE(wordFails, 0);
    // The channels are written one by one, so the code is what mixes them.
    int codeFails = 0;
    // Runs over the 16,777,216 values with a clear top byte, so the read colour can be compared
    // whole.
    for (std::uint32_t packed = 0; packed < 1u << 24; ++packed) {
        const Color color(packed);
        const std::optional<Color> read = huemix::parseColorText(QString::fromLatin1(huemix::hexCode(color)));
        // A failed read is tested first, so the optional is dereferenced only when it holds a
        // colour.
        codeFails += !read || *read != color;
    }
    QCOMPARE(codeFails, 0);
}

void TestExchangePalettes::readsWhatOthersWrite_data()
{
    QTest::addColumn<PaletteKind>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("colors");

    // Eight blocks: the group's start and end count too. "Spot" has a model the reader does not
    // know and is missing from the result, the unnamed blue stays, and grey 0.2 gives 0.2 * 255 =
    // 51, which is 33 in hex.
    QTest::newRow("ASE: the four models, groups flattened in order")
        << PaletteKind::Ase
        << ase(8, aseGroup(QStringLiteral("Brand")) + aseColor(QStringLiteral("Red"), "RGB ", {1, 0, 0})
                      + aseColor(QStringLiteral("Cyan ink"), "CMYK", {1, 0, 0, 0}) + aseGroupEnd()
                      + aseColor(QStringLiteral("Lab white"), "LAB ", {1, 0, 0})
                      + aseColor(QStringLiteral("Grey"), "Gray", {0.2f}) + aseColor(QStringLiteral("Spot"), "Pant", {1})
                      + aseColor(QString(), "RGB ", {0, 0, 1}))
        << "#ff0000=Red, #00ffff=Cyan ink, #ffffff=Lab white, #333333=Grey, #0000ff=";
    // Channel words are 257 times the 8-bit value: 32896 / 257 = 128, or 80 in hex. The CMYK words
    // run backwards, with 65535 for no ink, so the single 0 is full magenta. In space 8, 10000 is
    // black. The colour in space 3 is passed over.
    QTest::newRow("ACO: version 2's names")
        << PaletteKind::Aco
        << aco({{0, {65535, 32896, 0, 0}, QStringLiteral("Orange")},
                {2, {65535, 0, 65535, 65535}, QStringLiteral("Magenta ink")},
                {7, {10000, 0, 0, 0}, QStringLiteral("Lab white")},
                {8, {10000, 0, 0, 0}, QStringLiteral("Black ink")},
                {1, {0, 65535, 65535, 0}, QStringLiteral("HSB red")},
                {3, {1, 2, 3, 4}, QStringLiteral("Pantone")}},
               true)
        << "#ff8000=Orange, #ff00ff=Magenta ink, #ffffff=Lab white, #000000=Black ink, #ff0000=HSB red";
    // Without the second list there are no names to read, but the colour still counts.
    QTest::newRow("ACO: version 1 alone")
        << PaletteKind::Aco << aco({{0, {0, 65535, 0, 0}, QString()}}, false) << "#00ff00=";
    // A colour that does not parse costs only its own entry, entities in names are decoded, and
    // the short "#FFF" is accepted.
    QTest::newRow("LibreOffice's standard form")
        << PaletteKind::LibreOffice
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<ooo:color-table xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                      "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
                      "xmlns:xlink=\"http://www.w3.org/1999/xlink\" xmlns:svg=\"http://www.w3.org/2000/svg\" "
                      "xmlns:ooo=\"http://openoffice.org/2004/office\">\n"
                      "  <draw:color draw:name=\"Dark Red 2\" draw:color=\"#a51d2d\"/>\n"
                      "  <draw:color draw:name=\"Broken\" draw:color=\"nope\"/>\n"
                      "  <draw:color draw:name=\"&quot;Q&quot; &amp; A\" draw:color=\"#FFF\"/>\n"
                      "</ooo:color-table>\n")
        << "#a51d2d=Dark Red 2, #ffffff=\"Q\" & A";
    // The entry inside the group follows the one before it in a flat list. 0.5 * 255 = 127.5
    // rounds up to 128, hex 80, and 0.4 * 255 = 102 is hex 66. The XYZ entry is passed over
    // although its values are zeros.
    QTest::newRow("Krita: deflated, groups, models")
        << PaletteKind::Krita
        << kritaArchive("<ColorSet version=\"2.0\" name=\"k\" columns=\"8\" rows=\"2\">\n"
                        " <ColorSetEntry name=\"Half red\" spot=\"false\" bitdepth=\"U8\">\n"
                        "  <RGB space=\"sRGB-elle-V2-srgbtrc.icc\" r=\"0.5\" g=\"0\" b=\"0\"/>\n"
                        "  <Position row=\"0\" column=\"0\"/>\n"
                        " </ColorSetEntry>\n"
                        " <Group name=\"More\" rows=\"1\">\n"
                        "  <ColorSetEntry name=\"Yellow ink\" bitdepth=\"U16\">\n"
                        "   <CMYK space=\"x\" c=\"0\" m=\"0\" y=\"1\" k=\"0\"/>\n"
                        "  </ColorSetEntry>\n"
                        "  <ColorSetEntry name=\"Grey\"><Gray space=\"y\" g=\"0.4\"/></ColorSetEntry>\n"
                        "  <ColorSetEntry name=\"Black\"><Lab space=\"z\" L=\"0\" a=\"0\" b=\"0\"/></ColorSetEntry>\n"
                        "  <ColorSetEntry name=\"XYZ\"><XYZ space=\"z\" x=\"0\" y=\"0\" z=\"0\"/></ColorSetEntry>\n"
                        " </Group>\n"
                        "</ColorSet>\n")
        << "#800000=Half red, #ffff00=Yellow ink, #666666=Grey, #000000=Black";
    QTest::newRow("JASC, CR LF") << PaletteKind::Jasc << QByteArray("JASC-PAL\r\n0100\r\n2\r\n255 0 0\r\n0 0 255\r\n")
                                 << "#ff0000=, #0000ff=";
    // The count is an upper bound here: the one line present is kept although three were
    // announced.
    QTest::newRow("JASC: fewer lines than counted")
        << PaletteKind::Jasc << QByteArray("JASC-PAL\n0100\n3\n1 2 3\n") << "#010203=";
    // The declaration in the comment must not appear. "\31 " is the escape for the character "1",
    // and the space after it ends the escape, so the name is "1st". The last declaration stands
    // outside a rule and has no semicolon.
    QTest::newRow("CSS: any rule, any colour syntax, escapes, comments")
        << PaletteKind::Css
        << QByteArray("/* --no: red; */\n:root { --brand\\ blue: rgb(0 0 255); --space: 4px; }\n"
                      ".dark { --fg: hsl(0 100% 50%) !important; --\\31 st: oklch(100% 0 0); }\n"
                      "--outside: red\n")
        << "#0000ff=brand blue, #ff0000=fg, #ffffff=1st, #ff0000=outside";
    // Once there is an @theme, variables outside it are ignored, so --x is missing; the "color-"
    // prefix is dropped from the name.
    QTest::newRow("CSS with @theme reads the theme")
        << PaletteKind::Css << QByteArray(":root { --x: red; }\n@theme { --color-sky: #0af; --font-x: serif; }\n")
        << "#00aaff=sky";
    // A variable inside a rule counts, while a property that merely uses a variable does not.
    QTest::newRow("SCSS: !default, line comments, maps passed over")
        << PaletteKind::Scss
        << QByteArray(
               "// $no: red;\n$primary: #336699 !default;\n$map: (a: red);\n.x { $inner: blue; color: $primary; }\n")
        << "#336699=primary, #0000ff=inner";
    // The line that resets the colours has no colour as its value and is passed over, as is the
    // breakpoint.
    QTest::newRow("Tailwind as its compiler writes it")
        << PaletteKind::Tailwind
        << QByteArray("@import \"tailwindcss\";\n@theme inline {\n  --color-*: initial;\n  --color-mint-500: "
                      "oklch(0.72 0.11 178);\n  --breakpoint-3xl: 120rem;\n}\n")
        << "#46bba5=mint-500";
    // Component 0.5 becomes 80 in hex, and the hsl numbers are read as percentages. The
    // "dimension" is left out although its value looks like a colour, and the unknown space
    // "weird" falls back to the hex.
    QTest::newRow("tokens: groups, inherited type, older string values, aliases")
        << PaletteKind::Tokens
        << QByteArray(
               "{\"brand\": {\"$type\": \"color\", \"primary\": {\"$value\": {\"colorSpace\": \"srgb\", "
               "\"components\": [1, 0.5, 0], \"hex\": \"#ff8000\"}}, \"alias\": {\"$value\": \"{brand.primary}\"}},"
               " \"p3\": {\"$type\": \"color\", \"$value\": {\"colorSpace\": \"hsl\", \"components\": [120, 100, "
               "50]}}, \"old\": {\"$value\": \"#123456\"}, \"size\": {\"$type\": \"dimension\", \"$value\": "
               "\"#ffffff\"}, \"hexonly\": {\"$type\": \"color\", \"$value\": {\"colorSpace\": \"weird\", "
               "\"components\": [0, 0, 0], \"hex\": \"#abcdef\"}}}")
        << "#ff8000=brand.primary, #00ff00=p3, #123456=old, #abcdef=hexonly";
    // The comment "blue" belongs to a token and is not a colour of its own, "Acme" does not parse,
    // and the "$" key is reserved. The group called "value" holds an object, so it is entered like
    // another group.
    QTest::newRow("tokens: Style Dictionary's value, a plain map of colours, a group called value")
        << PaletteKind::Tokens
        << QByteArray("{\"sd\": {\"brand\": {\"value\": \"#3b82f6\", \"comment\": \"blue\"}}, \"red\": \"#ef4444\", "
                      "\"label\": \"Acme\", \"value\": {\"x\": {\"$value\": \"#000\"}}, \"$description\": \"#fff\"}")
        << "#3b82f6=sd.brand, #ef4444=red, #000000=value.x";
    // The value of --a ends with its line, so the "color: red" after it neither spoils it nor
    // counts as a variable.
    QTest::newRow("CSS: lines without their ; end at the next declaration")
        << PaletteKind::Css << QByteArray(":root {\n  --a: #fff\n  color: red\n  --b: rgb(0 0 255)\n  --c: 4px\n}\n")
        << "#ffffff=a, #0000ff=b";
    // Spaces around a code are ignored, and both line endings occur in one file.
    QTest::newRow("colour codes: any syntax, other lines passed over")
        << PaletteKind::Codes << QByteArray("#fff\r\n\r\nrgb(1, 2, 3)\nnot a colour\n  teal  \n")
        << "#ffffff=, #010203=, #008080=";
}

void TestExchangePalettes::readsWhatOthersWrite()
{
    QFETCH(PaletteKind, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, colors);
    const std::optional<huemix::PaletteRead> read = huemix::readExchangePalette(kind, bytes);
    // Leaves the test at once when nothing was read, so the next line does not dereference an
    // empty optional.
    QVERIFY(read);
    QCOMPARE(describe(read->colors), colors);
}

void TestExchangePalettes::countsWhatIsLeftOut_data()
{
    QTest::addColumn<PaletteKind>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QByteArray gimp = "GIMP Palette\n", codes, css = ":root{";
    // Five more than the forty cells. The blue channel is written as two decimal digits from 10 to
    // 54, which the reader takes as hex digits.
    for (int i = 0; i < 45; ++i) {
        gimp += QByteArray::number(i) + " 0 0 c" + QByteArray::number(i) + "\n";
        codes += "#0000" + QByteArray::number(10 + i) + "\n";
        css += "--c" + QByteArray::number(i) + ": #0000" + QByteArray::number(10 + i) + ";";
    }
    QTest::newRow("GIMP") << PaletteKind::Gimp << gimp;
    QTest::newRow("codes") << PaletteKind::Codes << codes;
    QTest::newRow("CSS") << PaletteKind::Css << css + "}";
}

// Forty colours are taken in file order, the rest only counted.
void TestExchangePalettes::countsWhatIsLeftOut()
{
    QFETCH(PaletteKind, kind);
    QFETCH(QByteArray, bytes);
    const std::optional<huemix::PaletteRead> read = huemix::readExchangePalette(kind, bytes);
    QVERIFY(read);
    QCOMPARE(read->colors.size(), std::size_t(40));
    QCOMPARE(read->leftOut, 5);
    // The last colour taken has index 39: red 39 in the GIMP file, and in the others the digits 10
    // + 39 = 49, read as 0x49.
    QCOMPARE(read->colors.back().color, kind == PaletteKind::Gimp ? Color(39, 0, 0) : Color(0, 0, 0x49));
}

void TestExchangePalettes::refusesBrokenFiles_data()
{
    QTest::addColumn<PaletteKind>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ASE: no colour") << PaletteKind::Ase << ase(0, {});
    // The block claims 256 bytes, and the file ends right after that number.
    QTest::newRow("ASE: a block past the end") << PaletteKind::Ase << ase(1, QByteArray("\0\1\0\0\1\0", 6));
    QTest::newRow("ASE: an unknown block") << PaletteKind::Ase << ase(1, QByteArray("\0\7\0\0\0\0", 6));
    // The block's body has two bytes, both used by a name length of 80.
    QTest::newRow("ASE: a name longer than its block")
        << PaletteKind::Ase << ase(1, QByteArray("\0\1\0\0\0\2\0\x50", 8));
    QTest::newRow("ACO: empty") << PaletteKind::Aco << QByteArray();
    QTest::newRow("ACO: version 3") << PaletteKind::Aco << QByteArray("\0\3\0\0", 4);
    QTest::newRow("ACO: count past the end") << PaletteKind::Aco << QByteArray("\0\1\0\5\0\0", 6);
    // Cuts the closing zero and half of the last character. The version 1 list before it is
    // intact, yet the file as a whole is refused.
    QTest::newRow("ACO: a name past the end")
        << PaletteKind::Aco << aco({{0, {1, 2, 3, 0}, QStringLiteral("x")}}, true).chopped(3);
    QTest::newRow("LibreOffice: another root") << PaletteKind::LibreOffice << QByteArray("<list><draw:color/></list>");
    // The colour before the unclosed element is well formed; it must not be returned from a
    // document that fails to parse.
    QTest::newRow("LibreOffice: broken XML")
        << PaletteKind::LibreOffice
        << QByteArray(
               "<ooo:color-table xmlns:ooo=\"o\" xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\">"
               "<draw:color draw:name=\"a\" draw:color=\"#fff\"/><x>");
    // Has the signature of a local header but no end record, so no member can be found.
    QTest::newRow("Krita: not an archive") << PaletteKind::Krita << QByteArray("PK\3\4 nothing more");
    QTest::newRow("Krita: no colour set") << PaletteKind::Krita << kritaArchive("<ColorSet/>");
    QTest::newRow("JASC: no count") << PaletteKind::Jasc << QByteArray("JASC-PAL\n0100\nmany\n1 2 3\n");
    QTest::newRow("JASC: a channel over 255") << PaletteKind::Jasc << QByteArray("JASC-PAL\n0100\n1\n1 2 300\n");
    QTest::newRow("JASC: another version") << PaletteKind::Jasc << QByteArray("JASC-PAL\n0200\n1\n1 2 3\n");
    QTest::newRow("CSS: no colour") << PaletteKind::Css << QByteArray(":root { --gap: 4px; color: red; }");
    QTest::newRow("SCSS: no colour") << PaletteKind::Scss << QByteArray("$gap: 4px;");
    // Read as Css this would give a colour; read as Tailwind it needs an @theme around it.
    QTest::newRow("Tailwind: colours outside the theme")
        << PaletteKind::Tailwind << QByteArray(":root{--color-a: red}");
    // One closing brace is missing, and the complete token before the end does not save the file.
    QTest::newRow("tokens: broken JSON") << PaletteKind::Tokens << QByteArray("{\"a\": {\"$value\": \"#fff\"}");
    QTest::newRow("tokens: too deep") << PaletteKind::Tokens << QByteArray(100, '[') + QByteArray(100, ']');
    QTest::newRow("tokens: not an object") << PaletteKind::Tokens << QByteArray("[\"#fff\"]");
    QTest::newRow("codes: nothing") << PaletteKind::Codes << QByteArray("hello\nworld\n");
    QTest::newRow("GIMP: no colour line") << PaletteKind::Gimp << QByteArray("GIMP Palette\nName: x\n");
}

void TestExchangePalettes::refusesBrokenFiles()
{
    QFETCH(PaletteKind, kind);
    QFETCH(QByteArray, bytes);
    QVERIFY(!huemix::readExchangePalette(kind, bytes));
}

void TestExchangePalettes::survivesEveryCut_data()
{
    QTest::addColumn<PaletteKind>("kind");
    QTest::newRow("ASE") << PaletteKind::Ase;
    QTest::newRow("ACO") << PaletteKind::Aco;
    QTest::newRow("Krita") << PaletteKind::Krita;
    QTest::newRow("tokens") << PaletteKind::Tokens;
}

// A file cut anywhere gives nothing or the colours before the cut, never
// anything else (the binary formats lose the whole file at a cut entry).
void TestExchangePalettes::survivesEveryCut()
{
    QFETCH(PaletteKind, kind);
    const QByteArray whole = huemix::formatExchangePalette(kind, QStringLiteral("cut"), hardCells(), hardNames());
    // A step of 7 puts cuts at both odd and even offsets, inside fields as well as between them,
    // with far fewer reads than trying each length.
    for (qsizetype size = 0; size < whole.size(); size += 7) {
        const std::optional<huemix::PaletteRead> read = huemix::readExchangePalette(kind, whole.left(size));
        if (!read)
            continue;
        // Compares by position, so a colour that is skipped or altered ahead of the cut shows as a
        // mismatch. Names are not compared.
        for (std::size_t i = 0; i < read->colors.size(); ++i)
            QCOMPARE(read->colors[i].color, hardCells()[i]);
    }
}

void TestExchangePalettes::knowsTheKind_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind"); // -1: none
    // The content outweighs the extension: the name says CSS, the header says GIMP.
    QTest::newRow("GIMP's header under any name") << "x.css" << QByteArray("GIMP Palette\n") << int(PaletteKind::Gimp);
    QTest::newRow("ASE's signature") << "x.pa" << QByteArray("ASEF\0\1\0\0", 8) << int(PaletteKind::Ase);
    QTest::newRow("JASC's header") << "x.txt" << QByteArray("JASC-PAL\r\n0100\r\n") << int(PaletteKind::Jasc);
    // The header must end after "JASC-PAL"; a longer word that begins the same way is not enough.
    QTest::newRow("JASC-PAL as a word only") << "x" << QByteArray("JASC-PALETTE\n") << -1;
    QTest::newRow("Krita's mimetype") << "x" << kritaArchive("<ColorSet/>") << int(PaletteKind::Krita);
    QTest::newRow("LibreOffice's root") << "x.xml"
                                        << QByteArray("<?xml version=\"1.0\"?>\n<ooo:color-table xmlns:ooo=\"o\"/>")
                                        << int(PaletteKind::LibreOffice);
    // The ZIP signature alone does not make a Krita palette; the mimetype member is what counts.
    QTest::newRow("another zip") << "x" << QByteArray("PK\3\4\0\0\0\0") << -1;
    // The bytes carry no signature that identifies the format, so the extension decides, in upper
    // case too.
    QTest::newRow("ACO by name") << "x.ACO" << QByteArray("\0\1", 2) << int(PaletteKind::Aco);
    QTest::newRow(".pa by name") << "x.pa" << QByteArray("0\r\n") << int(PaletteKind::Huemix);
    QTest::newRow("tokens by .tokens") << "x.tokens" << QByteArray("{}") << int(PaletteKind::Tokens);
    QTest::newRow("unknown") << "x.dat" << QByteArray("1 2 3") << -1;
}

void TestExchangePalettes::knowsTheKind()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    const std::optional<PaletteKind> seen = huemix::paletteKindOf(file, bytes);
    // Mapping an empty result to -1 lets rows that expect no kind share the same comparison.
    QCOMPARE(seen ? int(*seen) : -1, kind);
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestExchangePalettes)
#include "tst_exchangepalettes.moc"
