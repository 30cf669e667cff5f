// Reading reference colours from each kind of file: what counts as a colour
// and its name, what is left out, the syntax the file is taken for; every
// palette format with more than forty colours, up to the limit; broken files.

#include "making/ReferenceFile.h"
#include "palette/PaletteFormat.h"
#include "palette/ZipArchive.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <functional>

// Tests the readers from three sides. Short texts written out by hand fix the rules for each
// syntax, made files in every format of the formats() table check order, names and the limit, and
// damaged files check the messages. The readers are called both with a path or file name and with
// bytes alone, because some kinds are told by content and one only by its name.
class TestReferenceFile final : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void atMostTheLimit();
    void eachFormat_data();
    void eachFormat();
    void theLimitInEachFormat_data();
    void theLimitInEachFormat();
    void brokenFiles_data();
    void brokenFiles();
};

// Lets the syntax be a test column, in read_data and read.
Q_DECLARE_METATYPE(huemix::ReferenceSyntax)
using FileMaker = std::function<QByteArray(int)>;
Q_DECLARE_METATYPE(FileMaker)

namespace {

// "name=rrggbb" for each colour, in file order.
QStringList listed(const huemix::ReferenceColors& colors, const QStringList& probes)
{
    QStringList out;
    for (const QString& probe : probes) {
        // The nearest colour is found even when the wanted one is missing, so only an exact match
        // counts as present.
        const auto nearest = colors.nearest(huemix::Color(probe.toUInt(nullptr, 16)));
        out << (nearest && nearest->exact ? nearest->name : QStringLiteral("<none>"));
    }
    return out;
}

// 0xBBGGRR as the packed colour stores it, from #rrggbb.
QString packed(const char* rgb)
{
    // Turns 3b82f6 into f6823b. The input must have no leading #, since the cuts are at fixed
    // places.
    const QString hex = QString::fromLatin1(rgb);
    return hex.mid(4, 2) + hex.mid(2, 2) + hex.mid(0, 2);
}

// The i-th colour of a made file, all of them apart: 10,000 and more fit.
huemix::Color madeColor(int i) { return huemix::Color(i % 256, i / 256 * 5 % 256, 77); }
// A letter and digits only, so the name needs no escaping in XML, JSON, CSS or script and takes
// one UTF-16 unit per character.
QByteArray madeName(int i) { return "c" + QByteArray::number(i); }
// Always six lower-case digits: colour 300 has red 44, green 5 and blue 77, which gives #2c054d.
QByteArray hexOf(int i)
{
    const huemix::Color c = madeColor(i);
    return QString::asprintf("#%02x%02x%02x", c.red(), c.green(), c.blue()).toLatin1();
}

// Appends the lowest size bytes of value, highest first: 0x1234 with size 2 gives 0x12 and 0x34.
// Higher bytes are dropped without notice, and size may be 4 at most, as a shift of 32 bits or
// more is undefined for this type.
void bigEndian(QByteArray& bytes, quint32 value, int size)
{
    while (size-- > 0)
        bytes += char((value >> (8 * size)) & 0xFF);
}

// The cast to quint8 keeps a character above 127 from being widened as a negative number. No
// closing NUL is written; callers add it and count it in the length.
void utf16BigEndian(QByteArray& bytes, const QByteArray& latin1)
{
    for (const char c : latin1)
        bigEndian(bytes, quint8(c), 2);
}

// The formats' layouts as their makers publish them, written here apart
// from the program's writers: each made file holds colours 0 to count - 1.
QByteArray gimpFile(int count)
{
    QByteArray text = "GIMP Palette\nName: made\nColumns: 16\n#\n";
    for (int i = 0; i < count; ++i) {
        const huemix::Color c = madeColor(i);
        text += QString::asprintf("%3d %3d %3d\t", c.red(), c.green(), c.blue()).toLatin1() + madeName(i) + '\n';
    }
    return text;
}

// Adobe Swatch Exchange: "ASEF", version 1.0, the block count, then one
// colour block per colour (name as UTF-16 with its NUL, "RGB ", three
// floats, the global kind).
QByteArray aseFile(int count)
{
    // The length is given because the header contains NUL bytes, at the first of which a plain
    // string constructor would stop.
    QByteArray bytes("ASEF\0\1\0\0", 8);
    bigEndian(bytes, quint32(count), 4);
    for (int i = 0; i < count; ++i) {
        const huemix::Color c = madeColor(i);
        QByteArray body;
        // Counts UTF-16 units and not bytes, with the NUL included: "c7" is written as 3.
        bigEndian(body, quint32(madeName(i).size() + 1), 2);
        utf16BigEndian(body, madeName(i));
        bigEndian(body, 0, 2);
        body += "RGB ";
        for (const int channel : {c.red(), c.green(), c.blue()}) {
            const float fraction = float(channel) / 255.0f;
            quint32 bits;
            // Copies the float's bits into an integer so they can be written high byte first;
            // reading the float through an integer pointer would break the aliasing rules.
            std::memcpy(&bits, &fraction, sizeof bits);
            bigEndian(body, bits, 4);
        }
        bigEndian(body, 2, 2);
        bigEndian(bytes, 1, 2);
        // The length covers the body without the type and the length field itself, so the body has
        // to be complete first. For "c7" it is 2 + 4 + 2 + 4 + 12 + 2 = 26 bytes.
        bigEndian(bytes, quint32(body.size()), 4);
        bytes += body;
    }
    return bytes;
}

// Adobe Color Swatch, version 2 alone: the count, then per colour the
// space (0, RGB), four words, the name's length with its NUL and the name.
QByteArray acoFile(int count)
{
    QByteArray bytes;
    bigEndian(bytes, 2, 2);
    // Only two bytes, so a count above 65,535 would be cut; the largest made here is two over the
    // reading limit.
    bigEndian(bytes, quint32(count), 2);
    for (int i = 0; i < count; ++i) {
        const huemix::Color c = madeColor(i);
        bigEndian(bytes, 0, 2);
        // The space always has four words, and RGB leaves the last at zero.
        for (const int channel : {c.red(), c.green(), c.blue(), 0})
            bigEndian(bytes, quint32(channel * 257), 2);
        bigEndian(bytes, quint32(madeName(i).size() + 1), 4);
        utf16BigEndian(bytes, madeName(i));
        bigEndian(bytes, 0, 2);
    }
    return bytes;
}

QByteArray socFile(int count)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ooo:color-table "
                      "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
                      "xmlns:ooo=\"http://openoffice.org/2004/office\">\n";
    for (int i = 0; i < count; ++i)
        text += "<draw:color draw:name=\"" + madeName(i) + "\" draw:color=\"" + hexOf(i) + "\"/>\n";
    return text + "</ooo:color-table>\n";
}

QByteArray kritaFile(int count)
{
    QByteArray xml = "<ColorSet version=\"2.0\" name=\"made\" columns=\"16\">\n";
    for (int i = 0; i < count; ++i) {
        const huemix::Color c = madeColor(i);
        // Channels are written as fractions from 0 to 1 with the six digits QByteArray::number
        // gives by default, fine enough to round back to the same of 256 steps.
        xml += "<ColorSetEntry name=\"" + madeName(i) + "\"><RGB space=\"sRGB\" r=\""
               + QByteArray::number(c.red() / 255.0) + "\" g=\"" + QByteArray::number(c.green() / 255.0) + "\" b=\""
               + QByteArray::number(c.blue() / 255.0) + "\"/></ColorSetEntry>\n";
    }
    // The palette is an archive, so the XML is packed together with an entry naming its type. The
    // packing is done by the program's own storedZip; only the contents are written here.
    return huemix::storedZip(
        {{QStringLiteral("mimetype"), "krita/x-colorset"}, {QStringLiteral("colorset.xml"), xml + "</ColorSet>\n"}});
}

QByteArray jascFile(int count)
{
    // The count stands in the header ahead of the lines and must agree with them. The lines hold
    // three numbers and no name, hence named is false for this format.
    QByteArray text = "JASC-PAL\r\n0100\r\n" + QByteArray::number(count) + "\r\n";
    for (int i = 0; i < count; ++i) {
        const huemix::Color c = madeColor(i);
        text += QByteArray::number(c.red()) + ' ' + QByteArray::number(c.green()) + ' ' + QByteArray::number(c.blue())
                + "\r\n";
    }
    return text;
}

// "prefix name: colour;" lines between start and end.
QByteArray declared(int count, const char* start, const char* prefix, const char* end)
{
    // With the prefix "--" the first line is "  --c0: #00004d;". The CSS, theme and SCSS files
    // differ only in what they pass here.
    QByteArray text = start;
    for (int i = 0; i < count; ++i)
        text += "  " + QByteArray(prefix) + madeName(i) + ": " + hexOf(i) + ";\n";
    return text + end;
}

QByteArray tokenFile(int count)
{
    // The type stands on the group and not on the tokens, so a reader has to hand it down to them.
    // As it comes first, each token can begin with a comma. The group's name becomes part of each
    // token's name.
    QByteArray text = "{\"made\": {\"$type\": \"color\"";
    for (int i = 0; i < count; ++i)
        text += ",\n \"" + madeName(i) + "\": {\"$value\": \"" + hexOf(i) + "\"}";
    return text + "}}\n";
}

QByteArray codeFile(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += hexOf(i) + '\n';
    return text;
}

QByteArray tailwindConfig(int count)
{
    QByteArray text = "module.exports = {\n  theme: {\n    colors: {\n";
    for (int i = 0; i < count; ++i)
        text += "      '" + madeName(i) + "': '" + hexOf(i) + "',\n";
    return text + "    },\n  },\n};\n";
}

// Huemix's own .pa: the current colour, then forty cells, as numbers.
QByteArray paFile(int count)
{
    QByteArray text = "0\r\n";
    // Writes forty lines whatever the count, since the format has no other size; cells past the
    // count are white. The numbers are packed colours in decimal.
    for (int i = 0; i < 40; ++i)
        text += QByteArray::number(i < count ? madeColor(i).rgb().packed() : 0xFFFFFFu) + "\r\n";
    return text;
}

QByteArray cssFile(int count) { return declared(count, ":root {\n", "--", "}\n"); }
// The --color- prefix marks a theme colour and is no part of the name, so these come back as c0,
// c1 and so on. The file ends in .css like the plain one, and it is the content that has to tell
// the two apart.
QByteArray themeFile(int count) { return declared(count, "@import \"tailwindcss\";\n@theme {\n", "--color-", "}\n"); }
QByteArray scssFile(int count) { return declared(count, "", "$", ""); }

// What one kind of file is and what reading it must give back. Tests take an entry by its index,
// so a new format needs only a maker and a line in the table.
struct Format {
    const char* file;
    FileMaker make;
    huemix::ReferenceSyntax syntax;
    bool named;     // the names come back
    bool byContent; // told without its file name
    int most;       // the colours the format holds at most, 0 for no bound
};

const std::vector<Format>& formats()
{
    using S = huemix::ReferenceSyntax;
    // Built once and kept for the whole run, so references to its entries stay valid in the slots
    // that use them.
    static const std::vector<Format> all = {
        {"made.gpl", gimpFile, S::Plain, true, true, 0},
        {"made.ase", aseFile, S::Plain, true, true, 0},
        {"made.aco", acoFile, S::Plain, true, false, 0},
        {"made.soc", socFile, S::Plain, true, true, 0},
        {"made.kpl", kritaFile, S::Plain, true, true, 0},
        {"made.pal", jascFile, S::Plain, false, true, 0},
        {"made.css", cssFile, S::CssCustomProperty, true, true, 0},
        {"theme.css", themeFile, S::Tailwind, true, true, 0},
        {"_made.scss", scssFile, S::Scss, true, true, 0},
        {"made.tokens.json", tokenFile, S::DesignToken, true, true, 0},
        {"made.txt", codeFile, S::Plain, false, true, 0},
        {"made.pa", paFile, S::Plain, false, true, 40},
        {"tailwind.config.js", tailwindConfig, S::Tailwind, true, true, 0},
    };
    return all;
}

// The formats without names come first, as they have none whatever their syntax. Design tokens are
// named by their path, so colour 3 is made.c3; the rest give the plain name.
QString expectedName(const Format& format, int i)
{
    if (!format.named)
        return QString();
    if (format.syntax == huemix::ReferenceSyntax::DesignToken)
        return QLatin1String("made.") + QLatin1String(madeName(i));
    return QLatin1String(madeName(i));
}

// An empty path stands for a failure to open or write fully, and callers check for it. The file is
// closed as this returns, so its bytes are on disk before a reader opens it.
QString writeTemporary(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

} // namespace

void TestReferenceFile::read_data()
{
    using S = huemix::ReferenceSyntax;
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<S>("syntax");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("probes"); // packed colours looked up exactly
    QTest::addColumn<QStringList>("names");
    const QStringList two{packed("3b82f6"), packed("ef4444")};
    // The line with 300 is out of range for a channel and must be left out, not clamped. The mark
    // at the start and the CRLF ends must not disturb the header or the names.
    QTest::newRow("GIMP, beyond forty lines kept, no name kept empty")
        << QByteArray(
               "\xEF\xBB\xBFGIMP Palette\r\nName: x\r\n# c\r\n 59 130 246\tbrand 500\r\n239 68 68\r\n300 1 1 bad\r\n")
        << S::Plain << 2 << two << QStringList{QStringLiteral("brand 500"), QString()};
    QTest::newRow("CSS: numbers and var() left out, any CSS colour form")
        << QByteArray(":root{--gap:4px;--brand-500: rgb(59 130 246);--alias: var(--brand-500);--red:#EF4444}")
        << S::CssCustomProperty << 2 << two << QStringList{QStringLiteral("brand-500"), QStringLiteral("red")};
    // The hsl() value works out to 239, 68, 68 after rounding, so it has to match #ef4444 exactly.
    QTest::newRow("SCSS with !default and a map left out")
        << QByteArray("$brand: #3b82f6 !default;\n$map: (a: 1);\n$red: hsl(0 84.2% 60.2%);\n") << S::Scss << 2 << two
        << QStringList{QStringLiteral("brand"), QStringLiteral("red")};
    QTest::newRow("design tokens: $value and value, $type skipped, aliases left out")
        << QByteArray("{\"c\": {\"$type\": \"color\", \"brand\": {\"$value\": \"#3b82f6\"}, \"alias\": {\"$value\": "
                      "\"{c.brand}\"}, \"red\": {\"value\": \"#ef4444\"}}}")
        << S::DesignToken << 2 << two << QStringList{QStringLiteral("c.brand"), QStringLiteral("c.red")};
    // DEFAULT drops out of the name, leaving brand, while the nested 500 is joined to its parent
    // as red-500. The colours under spacing and other are valid codes but stand outside colors, so
    // the count stays at 2.
    QTest::newRow("Tailwind: under colors only, DEFAULT its parent, quotes either")
        << QByteArray("export default { theme: { spacing: { x: '#ffffff' }, colors: { brand: { DEFAULT: \"#3b82f6\" "
                      "}, 'red': { '500': '#ef4444' } }, other: { y: '#000000' } } }")
        << S::Tailwind << 2 << two << QStringList{QStringLiteral("brand"), QStringLiteral("red-500")};
    QTest::newRow("no colours at all") << QByteArray("body { margin: 0 }") << S::CssCustomProperty << 0 << QStringList()
                                       << QStringList();
    QTest::newRow("broken JSON") << QByteArray("{\"c\": ") << S::DesignToken << 0 << QStringList() << QStringList();
    // Read the same as before the palette's readers took over, each a rule of theirs widened.
    QTest::newRow("CSS: a line without its ; ends at the next declaration")
        << QByteArray(":root {\n  --brand: #3b82f6\n  --red: #ef4444\n}\n") << S::CssCustomProperty << 2 << two
        << QStringList{QStringLiteral("brand"), QStringLiteral("red")};
    QTest::newRow("SCSS: lines without ;") << QByteArray("$brand: #3b82f6\n$gap: 4px\n$red: #ef4444\n") << S::Scss << 2
                                           << two << QStringList{QStringLiteral("brand"), QStringLiteral("red")};
    QTest::newRow("design tokens: a plain map of names to colours")
        << QByteArray("{\"brand\": \"#3b82f6\", \"name\": \"Acme\", \"more\": {\"red\": \"#ef4444\"}}")
        << S::DesignToken << 2 << two << QStringList{QStringLiteral("brand"), QStringLiteral("more.red")};
    QTest::newRow("GIMP: blank lines before the header, more text on it")
        << QByteArray("\n\nGIMP Palette v2\n 59 130 246 brand\n239 68 68 red\n") << S::Plain << 2 << two
        << QStringList{QStringLiteral("brand"), QStringLiteral("red")};
    // Read otherwise now: the palette's readers' rules.
    QTest::newRow("CSS: a commented-out declaration left out")
        << QByteArray("/* --old: #3b82f6; */\n:root { --red: #ef4444; }\n") << S::CssCustomProperty << 1 << two
        << QStringList{QStringLiteral("<none>"), QStringLiteral("red")};
    QTest::newRow("Tailwind v4 theme: its --color-* alone, named without color-")
        << QByteArray("@theme {\n  --color-brand: #3b82f6;\n  --spacing: 4px;\n}\n:root { --red: #ef4444; }\n")
        << S::Tailwind << 1 << two << QStringList{QStringLiteral("brand"), QStringLiteral("<none>")};
    // The count of 3 shows that equal colours are each kept. Names sorted by alphabet would put a
    // before z, so getting z back proves the order of the file was held.
    QTest::newRow("design tokens: file order, the first of a tie wins")
        << QByteArray("{\"z\": {\"$value\": \"#3b82f6\"}, \"a\": {\"$value\": \"#3b82f6\"}, \"r\": \"#ef4444\"}")
        << S::DesignToken << 3 << two << QStringList{QStringLiteral("z"), QStringLiteral("r")};
    QTest::newRow("design tokens: a token of another type left out")
        << QByteArray("{\"brand\": {\"$type\": \"dimension\", \"$value\": \"#3b82f6\"}, \"red\": \"#ef4444\"}")
        << S::DesignToken << 1 << two << QStringList{QStringLiteral("<none>"), QStringLiteral("red")};
    // Cell 01 on the first colour reads as unnamed, while Cell 07 on the second is kept as a name.
    QTest::newRow("GIMP: Huemix's old Cell NN placeholder is no name")
        << QByteArray("GIMP Palette\n 59 130 246\tCell 01\n239 68 68\tCell 07\n") << S::Plain << 2 << two
        << QStringList{QString(), QStringLiteral("Cell 07")};
    QTest::newRow("a list of codes") << QByteArray("#3b82f6\nnot a colour\nrgb(239 68 68)\n") << S::Plain << 2 << two
                                     << QStringList{QString(), QString()};
}

void TestReferenceFile::read()
{
    QFETCH(QByteArray, text);
    QFETCH(huemix::ReferenceSyntax, syntax);
    QFETCH(int, count);
    QFETCH(QStringList, probes);
    QFETCH(QStringList, names);
    // No file name is passed, so the kind has to be told from the text alone.
    const huemix::ReferenceColors colors = huemix::readReferenceColors(text);
    QCOMPARE(colors.size(), count);
    // With no colours found the syntax is not checked, and the rows for it only fill the column.
    if (count > 0)
        QCOMPARE(colors.syntax(), syntax);
    QCOMPARE(listed(colors, probes), names);
}

void TestReferenceFile::atMostTheLimit()
{
    QByteArray text;
    // Writes the index itself as six hex digits, 16 as #000010, so that no two colours are the
    // same and none could be dropped as a repeat.
    for (int i = 0; i < huemix::kMaxReferenceColors + 5; ++i)
        text += "--c" + QByteArray::number(i) + ": #" + QByteArray::number(i, 16).rightJustified(6, '0') + ";\n";
    QCOMPARE(huemix::readReferenceColors(text).size(), huemix::kMaxReferenceColors);
}

void TestReferenceFile::eachFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("count");
    for (std::size_t f = 0; f < formats().size(); ++f) {
        const Format& format = formats()[f];
        // A format of a fixed size (.pa's forty) only full.
        for (const int count : {1, 50}) {
            // For .pa the count of 1 is skipped and 50 becomes 40, so it gets one row, labelled 50
            // but holding forty colours. The other formats get a row for each count.
            if (format.most && count < format.most)
                continue;
            QTest::addRow("%s, %d", format.file, count) << int(f) << (format.most ? format.most : count);
        }
    }
}

// Read from a real file as the dialog does: every colour, in file order,
// with its name and the syntax of its kind; the same from the bytes alone
// where the content tells the kind.
void TestReferenceFile::eachFormat()
{
    QFETCH(int, format);
    QFETCH(int, count);
    const Format& f = formats()[std::size_t(format)];
    const QByteArray bytes = f.make(count);
    QTemporaryDir dir;
    const QString path = writeTemporary(dir, QLatin1String(f.file), bytes);
    QVERIFY(!path.isEmpty());
    const huemix::ReferenceFile file = huemix::readReferenceFile(path);
    QCOMPARE(file.error, QString());
    QCOMPARE(file.colors.size(), count);
    QCOMPARE(file.colors.syntax(), f.syntax);
    // Tests the ends of the list and the step from the fortieth colour to the next, where a reader
    // bound to a palette of forty would stop. With a single colour only index 0 remains.
    for (const int i : {0, 39, 40, count - 1}) {
        if (i >= count)
            continue;
        const auto nearest = file.colors.nearest(madeColor(i));
        QVERIFY(nearest && nearest->exact);
        // The made colours all differ, so the index proves both the order and that nothing before
        // this colour was left out or added.
        QCOMPARE(nearest->index, i);
        QCOMPARE(nearest->name, expectedName(f, i));
    }
    // Without a name, a format that can't be told by content must give no colours at all, rather
    // than be misread as another kind.
    QCOMPARE(huemix::readReferenceColors(bytes).size(), f.byContent ? count : 0);
}

void TestReferenceFile::theLimitInEachFormat_data()
{
    QTest::addColumn<int>("format");
    for (std::size_t f = 0; f < formats().size(); ++f) {
        // A format with a bound of its own can't hold enough colours to reach the limit.
        if (!formats()[f].most)
            QTest::newRow(formats()[f].file) << int(f);
    }
}

// The first 10,000 kept, the rest of the file left out.
void TestReferenceFile::theLimitInEachFormat()
{
    QFETCH(int, format);
    const Format& f = formats()[std::size_t(format)];
    const int limit = huemix::kMaxReferenceColors;
    // Two more than are kept, so there is a colour past the limit to ask for below. The file name
    // is passed because not every format can be told from its bytes.
    const huemix::ReferenceColors colors = huemix::readReferenceColors(f.make(limit + 2), QString::fromLatin1(f.file));
    QCOMPARE(colors.size(), limit);
    const auto last = colors.nearest(madeColor(limit - 1));
    QVERIFY(last && last->exact);
    QCOMPARE(last->index, limit - 1);
    // This colour was in the file, so an exact match would mean it had been read. Something near
    // it is still found among the kept ones.
    const auto beyond = colors.nearest(madeColor(limit));
    QVERIFY(beyond && !beyond->exact);
}

void TestReferenceFile::brokenFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes"); // none: no file there
    QTest::addColumn<bool>("unreadable");  // "cannot be read", else "holds no colour"
    // Sound files of three colours each, to be cut short in the rows below.
    const QByteArray ase = aseFile(3), aco = acoFile(3), krita = kritaFile(3);
    QTest::newRow("missing") << "gone.gpl" << QByteArray() << true;
    // One byte over the limit. The spaces hold no colour either, so the message expected shows
    // that the size is what turned the file away.
    QTest::newRow("over 16 MiB") << "huge.css" << QByteArray(huemix::kMaxReferenceFileBytes + 1, ' ') << true;
    // An empty array made from "" is not null, unlike the one for the missing file, and the test
    // uses that difference to decide whether to write a file.
    QTest::newRow("empty") << "empty.css" << QByteArray("") << false;
    // The cut takes the last two bytes and part of the final float, so two blocks are still whole.
    // Even so no colour may come back: a damaged file is refused entirely.
    QTest::newRow("ASE cut in a block") << "cut.ase" << ase.left(ase.size() - 5) << false;
    QTest::newRow("ACO cut in a name") << "cut.aco" << aco.left(aco.size() - 3) << false;
    QTest::newRow("Krita archive cut") << "cut.kpl" << krita.left(krita.size() / 2) << false;
    // Leaves the colour elements unclosed, so the XML is not well formed although each colour can
    // still be seen in it.
    QTest::newRow("LibreOffice XML broken") << "broken.soc" << socFile(3).replace("/>", ">") << false;
    QTest::newRow("JASC with a broken line") << "broken.pal" << QByteArray("JASC-PAL\r\n0100\r\n1\r\n1 2\r\n") << false;
    // Thirty bytes end at the opening quote of the first token's name, before any colour.
    QTest::newRow("design tokens cut") << "cut.json" << tokenFile(3).left(30) << false;
    QTest::newRow(".pa of words") << "words.pa" << QByteArray("lorem\r\n12x\r\n") << false;
    QTest::newRow("binary noise") << "noise.aco" << QByteArray("\x00\x01\xff\xff\x00", 5) << false;
}

// A message, never a crash, and no colours.
void TestReferenceFile::brokenFiles()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, unreadable);
    QTemporaryDir dir;
    // A null array leaves the path pointing at nothing, so the reader itself has to meet the
    // missing file.
    const QString path = bytes.isNull() ? dir.filePath(file) : writeTemporary(dir, file, bytes);
    QVERIFY(!path.isEmpty());
    const huemix::ReferenceFile read = huemix::readReferenceFile(path);
    QVERIFY(read.colors.isEmpty());
    // The reason after "cannot be read" varies with the cause, so only the start is compared. The
    // other message is fixed and must match in full. Both name the path.
    if (unreadable)
        QVERIFY2(read.error.startsWith(path + QStringLiteral(" cannot be read: ")), qPrintable(read.error));
    else
        QCOMPARE(read.error, path + QStringLiteral(" holds no colour that can be read."));
}

// Unlike a guiless main, this creates a GUI application object when Qt's Gui or Widgets module is
// linked, so the test then needs a platform plugin to start.
QTEST_MAIN(TestReferenceFile)
#include "tst_referencefile.moc"
