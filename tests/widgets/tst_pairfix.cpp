// The fixes of the colour-blind pairs on the details window's Palette page,
// on the real main dialog: a click changes the one cell, as one undo step
// that Ctrl+Z takes back and Ctrl+Shift+Z makes again.

#include "MixerFixture.h"
#include "TestFiles.h"
#include "judge/ColorVision.h"
#include "judge/OklabOf.h"
#include "making/ConfusablePairs.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

class TestPairFix final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aClickFixesThePairAsOneUndoStep_data();
    void aClickFixesThePairAsOneUndoStep();
    void theKeyboardStaysOnTheFixes();
};

namespace {

using huemix::ColorVision;

// Tableau's ten, the first named, then thirty black: a GIMP palette whose
// pairs are known (tst_palettepanel lists them).
QByteArray tableauPalette()
{
    QByteArray text = "GIMP Palette\nName: Tableau\n#\n";
    const uint tableau[] = {0x1F77B4, 0xFF7F0E, 0x2CA02C, 0xD62728, 0x9467BD,
                            0x8C564B, 0xE377C2, 0x7F7F7F, 0xBCBD22, 0x17BECF};
    for (int i = 0; i < 40; ++i) {
        const uint rgb = i < 10 ? tableau[i] : 0;
        text += QByteArray::number(rgb >> 16) + ' ' + QByteArray::number((rgb >> 8) & 0xFF) + ' '
                + QByteArray::number(rgb & 0xFF) + (i == 0 ? "\tBrand blue\n" : "\tUntitled\n");
    }
    return text;
}

QStringList pairTexts(QDialog& details)
{
    QStringList texts;
    auto& pairs = control<QScrollArea>(details, "PaletteColourBlindPairs");
    for (const QLabel* label : pairs.widget()->findChildren<QLabel*>(QStringLiteral("PalettePair")))
        texts << label->text();
    return texts;
}

// The sentences of the pairs the cell is not in.
QStringList withoutCell(const QStringList& texts, int cell)
{
    static const QRegularExpression cells(QStringLiteral("cells (\\d+) and (\\d+),"));
    QStringList kept;
    for (const QString& text : texts) {
        const QRegularExpressionMatch match = cells.match(text);
        if (match.captured(1).toInt() != cell + 1 && match.captured(2).toInt() != cell + 1)
            kept << text;
    }
    return kept;
}

// The sentences up to the fix, "Protanopia: cells 1 and 5, ΔE 1.6": the
// fixes offered follow the other cells.
QStringList pairsOnly(const QStringList& texts)
{
    QStringList pairs;
    for (const QString& text : texts)
        pairs << text.section(QLatin1Char(';'), 0, 0);
    return pairs;
}

// Which pairs they are, "Protanopia: cells 1 and 5".
QStringList pairNames(const QStringList& texts)
{
    QStringList names;
    for (const QString& text : texts)
        names << text.section(QStringLiteral(", ΔE"), 0, 0);
    return names;
}

QPushButton* fixNamed(QDialog& details, const QString& name)
{
    for (QPushButton* fix : details.findChildren<QPushButton*>(QStringLiteral("PalettePairFix")))
        if (fix->isVisibleTo(&details) && fix->text() == name)
            return fix;
    return nullptr;
}

double seenDistance(ColorVision vision, huemix::Color a, huemix::Color b)
{
    return huemix::deltaEOK(huemix::oklabOf(huemix::simulateColorVision(vision, a)),
                            huemix::oklabOf(huemix::simulateColorVision(vision, b)));
}

QString undoItem(MixerFixture& fx, const char* which)
{
    QTest::mouseClick(fx.dlg().windowHandle(), Qt::RightButton, {}, emptySpot());
    auto* menu = fx.dlg().findChild<QMenu*>(QStringLiteral("ContextMenu"));
    const QString text = menu->findChild<QAction*>(QString::fromLatin1(which))->text();
    menu->close();
    return text;
}

// Ctrl+Z or Ctrl+Shift+Z where the click was, in the details window.
void undoKey(QDialog& details, Qt::KeyboardModifiers shift)
{
    QApplication::setActiveWindow(&details);
    QTest::keyClick(details.windowHandle(), Qt::Key_Z, Qt::ControlModifier | shift);
}

} // namespace

void TestPairFix::initTestCase() { initMixerTestCase(); }

void TestPairFix::aClickFixesThePairAsOneUndoStep_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("pair"); // how its sentence starts
    QTest::addColumn<int>("vision");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("other");
    QTest::addColumn<QRgb>("fixed");
    QTest::newRow("a named cell, darker")
        << "Darken cell 1 to #0065a0"
        << "Protanopia: cells 1 and 5," << int(ColorVision::Protanopia) << 0 << 4 << QRgb(0x0065a0);
    QTest::newRow("lighter") << "Lighten cell 2 to #ffa15c"
                             << "Protanopia: cells 2 and 3," << int(ColorVision::Protanopia) << 1 << 2
                             << QRgb(0xffa15c);
    QTest::newRow("tritanopia") << "Darken cell 5 to #885bb0"
                                << "Tritanopia: cells 5 and 8," << int(ColorVision::Tritanopia) << 4 << 7
                                << QRgb(0x885bb0);
    QTest::newRow("the pair's second cell")
        << "Lighten cell 9 to #c4c52f"
        << "Deuteranopia: cells 2 and 9," << int(ColorVision::Deuteranopia) << 8 << 1 << QRgb(0xc4c52f);
}

// The cell takes the colour its button names, keeping its name, and nothing
// else changes; the pair is then apart for that vision and leaves the list.
// Undo brings back exactly the palette that was loaded, and the pair.
// The tableau palette loaded, the details window on its Palette page.
QDialog& paletteShown(MixerFixture& fx, const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("tableau.gpl"));
    writeFile(path, tableauPalette());
    fx.dlg().LoadPaletteFile(path);
    QApplication::setActiveWindow(&fx.dlg());
    QTest::keyClick(fx.dlg().windowHandle(), Qt::Key_I, Qt::ControlModifier);
    QDialog& details = fx.find<QDialog>("IDD_DETAILS");
    control<QTabWidget>(details, "DetailsPages").setCurrentIndex(2);
    return details;
}

void TestPairFix::aClickFixesThePairAsOneUndoStep()
{
    QFETCH(QString, button);
    QFETCH(QString, pair);
    QFETCH(int, vision);
    QFETCH(int, cell);
    QFETCH(int, other);
    QFETCH(QRgb, fixed);
    MixerFixture fx("[Huemix]\nCodeStyle=0\n");
    fx.open();
    QTemporaryDir dir;
    QDialog& details = paletteShown(fx, dir);
    const huemix::PaletteCells loaded = fx.dlg().Palette();
    const huemix::PaletteNames names = fx.dlg().PaletteNames();
    QCOMPARE(names[0], QStringLiteral("Brand blue"));
    const QStringList before = pairTexts(details);
    QCOMPARE(before.filter(pair).size(), 1);
    QPushButton* fix = fixNamed(details, button);
    QVERIFY2(fix, qPrintable(before.join(QLatin1Char('\n'))));
    QTest::mouseClick(fix, Qt::LeftButton);

    huemix::PaletteCells expected = loaded;
    expected[std::size_t(cell)] = huemix::Color(qRed(fixed), qGreen(fixed), qBlue(fixed));
    QCOMPARE(fx.dlg().Palette(), expected);
    QCOMPARE(fx.dlg().PaletteNames(), names);
    QVERIFY(seenDistance(ColorVision(vision), expected[std::size_t(cell)], expected[std::size_t(other)])
            >= huemix::kConfusableDistance);
    const QStringList after = pairTexts(details);
    QVERIFY2(after.filter(pair).isEmpty(), qPrintable(after.join(QLatin1Char('\n'))));
    QCOMPARE(pairsOnly(withoutCell(after, cell)), pairsOnly(withoutCell(before, cell)));
    // The fix made no pair: those of the cell were there before.
    for (const QString& left : pairNames(after))
        QVERIFY2(pairNames(before).contains(left), qPrintable(left));
    QCOMPARE(fx.cellFill(cell), onScreen(expected[std::size_t(cell)]));
    QCOMPARE(undoItem(fx, "Undo"), QStringLiteral("Undo fix\tCtrl+Z"));

    undoKey(details, Qt::NoModifier);
    QCOMPARE(fx.dlg().Palette(), loaded);
    QCOMPARE(fx.dlg().PaletteNames(), names);
    QCOMPARE(pairTexts(details), before);
    QCOMPARE(undoItem(fx, "Redo"), QStringLiteral("Redo fix\tCtrl+Shift+Z"));
    // The load before it is a step of its own.
    QCOMPARE(undoItem(fx, "Undo"), QStringLiteral("Undo load\tCtrl+Z"));

    undoKey(details, Qt::ShiftModifier);
    QCOMPARE(fx.dlg().Palette(), expected);
    QCOMPARE(fx.dlg().PaletteNames(), names);
    QCOMPARE(pairTexts(details), after);
}

// Space on a focused fix applies it; the focus goes on to the fix that now
// stands in its row, not out of the window with the button it was on.
void TestPairFix::theKeyboardStaysOnTheFixes()
{
    MixerFixture fx("[Huemix]\nCodeStyle=0\n");
    fx.open();
    QTemporaryDir dir;
    QDialog& details = paletteShown(fx, dir);
    QApplication::setActiveWindow(&details);
    QPushButton* first = fixNamed(details, QStringLiteral("Darken cell 1 to #0065a0"));
    QVERIFY(first);
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    const huemix::PaletteCells loaded = fx.dlg().Palette();
    QTest::keyClick(first, Qt::Key_Space);
    QVERIFY(fx.dlg().Palette() != loaded);
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    QVERIFY(focused && focused->objectName() == QLatin1String("PalettePairFix"));
    QCOMPARE(focused->window(), &details);
    QCOMPARE(details.findChildren<QPushButton*>(QStringLiteral("PalettePairFix")).indexOf(focused), 0);
}

QTEST_MAIN(TestPairFix)
#include "tst_pairfix.moc"
