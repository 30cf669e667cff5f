/*
 * Drives PaletteUndo through short scripts of changes, undos and redos, then checks the palette
 * reached and the steps left each way. The caller keeps the present palette: it hands it to undo()
 * or redo() and must take the returned snapshot as the new present, which Script does in now.
 * Palettes are numbered, so one int tells them apart. A second test follows the label of each step
 * as it passes between undo and redo.
 */
#include "palette/PaletteUndo.h"

#include <QStringList>
#include <QTest>

using huemix::PaletteSnapshot;
using huemix::PaletteUndo;

namespace {

// Palette number n: every cell's red is n, and cell n % 40 is named "n".
PaletteSnapshot palette(int n)
{
    PaletteSnapshot snapshot;
    snapshot.cells.fill(huemix::Color(n, 0, 0));
    // Palette 41 names cell 1 "41". As the name follows the number too, colours and names taken
    // from different steps match no numbered palette.
    snapshot.names[std::size_t(n % 40)] = QString::number(n);
    return snapshot;
}

// Reads the number back from the red channel, so it must stay within 0 to 255; the scripts go up
// to 60.
int numberOf(const PaletteSnapshot& snapshot) { return snapshot.cells[0].red(); }

// Takes the undo by value: the walk uses up a copy, so the caller can count one way and then the
// other from the same state.
int countSteps(PaletteUndo undo, bool back, PaletteSnapshot now)
{
    int steps = 0;
    while (std::optional<PaletteSnapshot> next = back ? undo.undo(now) : undo.redo(now)) {
        now = *next;
        ++steps;
    }
    return steps;
}

// "c5": a change to palette 5; "c*20+3": changes to 3, 4, … 22; "u" undo;
// "r" redo; "u*50" fifty undos; "u!" and "r!" undo and redo with nothing
// to take.
struct Script {
    PaletteUndo undo;
    PaletteSnapshot now = palette(0);

    // Records the step from the present to the new palette before now is replaced. Equal snapshots
    // are passed on as well, since record() itself has to drop them.
    void change(int to)
    {
        const PaletteSnapshot after = palette(to);
        undo.record(PaletteUndo::Step::Store, now, after);
        now = after;
    }

    bool move(bool back)
    {
        const std::optional<PaletteSnapshot> next = back ? undo.undo(now) : undo.redo(now);
        // A refused move leaves now as it was, so "u!" and "r!" change nothing.
        if (next)
            now = *next;
        return next.has_value();
    }

    void run(const QString& token)
    {
        // Must come before the plain "c": otherwise "c*20+3" would go there, and "*20+3" converts
        // to 0.
        if (token.startsWith(QLatin1String("c*"))) {
            const QStringList parts = token.mid(2).split(QLatin1Char('+'));
            for (int i = 0; i < parts[0].toInt(); ++i)
                change(parts[1].toInt() + i);
        } else if (token.startsWith(QLatin1Char('c'))) {
            change(token.mid(1).toInt());
        } else if (token.size() > 2 && token[1] == QLatin1Char('*')) {
            for (int i = 0; i < token.mid(2).toInt(); ++i)
                QVERIFY(move(token.startsWith(QLatin1Char('u'))));
        } else {
            const bool expected = !token.endsWith(QLatin1Char('!'));
            QCOMPARE(move(token.startsWith(QLatin1Char('u'))), expected);
        }
    }
};

} // namespace

class TestPaletteUndo final : public QObject {
    Q_OBJECT
private slots:
    void script_data();
    void script();
    void stepsAreTheirChanges();
};

void TestPaletteUndo::script_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("palette");
    QTest::addColumn<int>("undoable");
    QTest::addColumn<int>("redoable");
    QTest::newRow("nothing yet") << "u! r!" << 0 << 0 << 0;
    QTest::newRow("one change") << "c1" << 1 << 1 << 0;
    QTest::newRow("undone") << "c1 u" << 0 << 0 << 1;
    QTest::newRow("undone and redone") << "c1 u r" << 1 << 1 << 0;
    QTest::newRow("three back, two forward") << "c1 c2 c3 u u u r r" << 2 << 2 << 1;
    QTest::newRow("past the first") << "c1 c2 u u u!" << 0 << 0 << 2;
    QTest::newRow("past the last") << "c1 u r r!" << 1 << 1 << 0;
    // The undo goes back to 1 with 2 to redo; the change to 7 drops that, leaving the steps 0 to 1
    // and 1 to 7.
    QTest::newRow("a change drops the redo") << "c1 c2 u c7 r!" << 7 << 2 << 0;
    QTest::newRow("undo after a new change") << "c1 c2 u c7 u" << 1 << 1 << 1;
    QTest::newRow("no change is no step") << "c1 c1 c1 u" << 0 << 0 << 1;
    // Only the present counts when a change is compared: going back to palette 0 is a second step,
    // though 0 was there before.
    QTest::newRow("back to the same is a step") << "c1 c0 u" << 1 << 1 << 1;
    QTest::newRow("fifty kept") << "c*50+1" << 50 << 50 << 0;
    QTest::newRow("the oldest dropped") << "c*60+1" << 60 << 50 << 0;
    // Of the changes 1 to 60 the last 50 are kept, so the way back ends at palette 10 and not at
    // 0.
    QTest::newRow("fifty back of sixty") << "c*60+1 u*50 u!" << 10 << 0 << 50;
    QTest::newRow("redone after the drop") << "c*60+1 u u r r" << 60 << 50 << 0;
}

void TestPaletteUndo::script()
{
    QFETCH(QString, script);
    QFETCH(int, palette);
    QFETCH(int, undoable);
    QFETCH(int, redoable);
    Script run;
    for (const QString& token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        run.run(token);
        // QVERIFY and QCOMPARE inside run() return from run() alone; without this the script would
        // go on after a failed token.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("at %1").arg(token)));
    }
    // The fetched int hides the function of the same name, hence the leading :: in the next
    // comparison.
    QCOMPARE(numberOf(run.now), palette);
    // The names travel with the colours.
    QCOMPARE(run.now, ::palette(palette));
    QCOMPARE(countSteps(run.undo, true, run.now), undoable);
    QCOMPARE(countSteps(run.undo, false, run.now), redoable);
    QCOMPARE(run.undo.canUndo(), undoable > 0);
    QCOMPARE(run.undo.canRedo(), redoable > 0);
}

// Undo names the last change, Redo the last one undone.
void TestPaletteUndo::stepsAreTheirChanges()
{
    PaletteUndo undo;
    QCOMPARE(undo.undoStep(), std::nullopt);
    QCOMPARE(undo.redoStep(), std::nullopt);
    // The snapshots form a chain, 0 to 1 to 2 to 3, and differ at each link, so each record is a
    // step.
    undo.record(PaletteUndo::Step::Load, palette(0), palette(1));
    undo.record(PaletteUndo::Step::Rename, palette(1), palette(2));
    undo.record(PaletteUndo::Step::Fill, palette(2), palette(3));
    QCOMPARE(undo.undoStep(), PaletteUndo::Step::Fill);
    // Palette 3 is the present here. The undo moves Fill over to the redo side and leaves Rename
    // as the step to undo.
    undo.undo(palette(3));
    QCOMPARE(undo.undoStep(), PaletteUndo::Step::Rename);
    QCOMPARE(undo.redoStep(), PaletteUndo::Step::Fill);
    undo.undo(palette(2));
    QCOMPARE(undo.undoStep(), PaletteUndo::Step::Load);
    QCOMPARE(undo.redoStep(), PaletteUndo::Step::Rename);
    // After two undos the present is palette 1 and Load alone is still done; the redo brings
    // Rename back, with Fill next.
    undo.redo(palette(1));
    QCOMPARE(undo.redoStep(), PaletteUndo::Step::Fill);
    QCOMPARE(undo.undoStep(), PaletteUndo::Step::Rename);
}

// No application object is made here, so the tests must not need an event loop.
QTEST_APPLESS_MAIN(TestPaletteUndo)
#include "tst_paletteundo.moc"
