// Reading reference colours from each kind of file: what counts as a colour
// and its name, what is left out, the syntax the file is taken for.

#include "making/ReferenceFile.h"

#include <QTest>

class TestReferenceFile final : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void atMostTheLimit();
};

Q_DECLARE_METATYPE(huemix::ReferenceSyntax)

namespace {

// "name=rrggbb" for each colour, in file order.
QStringList listed(const huemix::ReferenceColors& colors, const QStringList& probes)
{
    QStringList out;
    for (const QString& probe : probes) {
        const auto nearest = colors.nearest(huemix::Color(probe.toUInt(nullptr, 16)));
        out << (nearest && nearest->exact ? nearest->name : QStringLiteral("<none>"));
    }
    return out;
}

// 0xBBGGRR as the packed colour stores it, from #rrggbb.
QString packed(const char* rgb)
{
    const QString hex = QString::fromLatin1(rgb);
    return hex.mid(4, 2) + hex.mid(2, 2) + hex.mid(0, 2);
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
    QTest::newRow("GIMP, beyond forty lines kept, no name kept empty")
        << QByteArray(
               "\xEF\xBB\xBFGIMP Palette\r\nName: x\r\n# c\r\n 59 130 246\tbrand 500\r\n239 68 68\r\n300 1 1 bad\r\n")
        << S::Plain << 2 << two << QStringList{QStringLiteral("brand 500"), QString()};
    QTest::newRow("CSS: numbers and var() left out, any CSS colour form")
        << QByteArray(":root{--gap:4px;--brand-500: rgb(59 130 246);--alias: var(--brand-500);--red:#EF4444}")
        << S::CssCustomProperty << 2 << two << QStringList{QStringLiteral("brand-500"), QStringLiteral("red")};
    QTest::newRow("SCSS with !default and a map left out")
        << QByteArray("$brand: #3b82f6 !default;\n$map: (a: 1);\n$red: hsl(0 84.2% 60.2%);\n") << S::Scss << 2 << two
        << QStringList{QStringLiteral("brand"), QStringLiteral("red")};
    QTest::newRow("design tokens: $value and value, $type skipped, aliases left out")
        << QByteArray("{\"c\": {\"$type\": \"color\", \"brand\": {\"$value\": \"#3b82f6\"}, \"alias\": {\"$value\": "
                      "\"{c.brand}\"}, \"red\": {\"value\": \"#ef4444\"}}}")
        << S::DesignToken << 2 << two << QStringList{QStringLiteral("c.brand"), QStringLiteral("c.red")};
    QTest::newRow("Tailwind: under colors only, DEFAULT its parent, quotes either")
        << QByteArray("export default { theme: { spacing: { x: '#ffffff' }, colors: { brand: { DEFAULT: \"#3b82f6\" "
                      "}, 'red': { '500': '#ef4444' } }, other: { y: '#000000' } } }")
        << S::Tailwind << 2 << two << QStringList{QStringLiteral("brand"), QStringLiteral("red-500")};
    QTest::newRow("no colours at all") << QByteArray("body { margin: 0 }") << S::CssCustomProperty << 0 << QStringList()
                                       << QStringList();
    QTest::newRow("broken JSON") << QByteArray("{\"c\": ") << S::DesignToken << 0 << QStringList() << QStringList();
}

void TestReferenceFile::read()
{
    QFETCH(QByteArray, text);
    QFETCH(huemix::ReferenceSyntax, syntax);
    QFETCH(int, count);
    QFETCH(QStringList, probes);
    QFETCH(QStringList, names);
    const huemix::ReferenceColors colors = huemix::readReferenceColors(text);
    QCOMPARE(colors.size(), count);
    if (count > 0)
        QCOMPARE(colors.syntax(), syntax);
    QCOMPARE(listed(colors, probes), names);
}

void TestReferenceFile::atMostTheLimit()
{
    QByteArray text;
    for (int i = 0; i < huemix::kMaxReferenceColors + 5; ++i)
        text += "--c" + QByteArray::number(i) + ": #" + QByteArray::number(i, 16).rightJustified(6, '0') + ";\n";
    QCOMPARE(huemix::readReferenceColors(text).size(), huemix::kMaxReferenceColors);
}

QTEST_MAIN(TestReferenceFile)
#include "tst_referencefile.moc"
