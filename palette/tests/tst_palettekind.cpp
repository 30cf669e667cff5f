#include "palette/PaletteKind.h"

#include <QTest>

using huemix::PaletteKind;

class TestPaletteKind final : public QObject {
    Q_OBJECT
private slots:
    void byName_data();
    void byName();
};

// The kind of a name, for Save's choice of format and for what a drop takes.
void TestPaletteKind::byName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind"); // -1: none

    const int huemix = int(PaletteKind::Huemix);
    const int gimp = int(PaletteKind::Gimp);
    QTest::newRow(".pa") << "web.pa" << huemix;
    QTest::newRow(".gpl") << "web.gpl" << gimp;
    QTest::newRow("any case") << "WEB.Pa" << huemix;
    QTest::newRow("GPL in capitals") << "web.GPL" << gimp;
    QTest::newRow("the last extension counts") << "my.colours.gpl" << gimp;
    QTest::newRow("a palette name before another extension") << "web.pa.dat" << -1;
    QTest::newRow("a list of codes") << "web.pa.txt" << int(PaletteKind::Codes);
    QTest::newRow("a path") << "/home/me/p.d/web.pa" << huemix;
    QTest::newRow("a dot in the folder only") << "/home/me/p.pa/web" << -1;
    QTest::newRow("only an extension") << ".pa" << huemix;
    QTest::newRow("no extension") << "pa" << -1;
    QTest::newRow("an empty extension") << "web." << -1;
    QTest::newRow("a longer extension") << "web.pax" << -1;
    QTest::newRow("JASC's") << "web.pal" << int(PaletteKind::Jasc);
    QTest::newRow("Krita's") << "web.KPL" << int(PaletteKind::Krita);
    QTest::newRow("design tokens") << "web.tokens" << int(PaletteKind::Tokens);
    QTest::newRow("empty") << "" << -1;
}

void TestPaletteKind::byName()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    const std::optional<PaletteKind> seen = huemix::paletteKindByName(name);
    QCOMPARE(seen ? int(*seen) : -1, kind);
}

QTEST_GUILESS_MAIN(TestPaletteKind)
#include "tst_palettekind.moc"
