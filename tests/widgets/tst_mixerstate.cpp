// The main dialog's state: each write says what it wrote, once, changed or
// not; and what the dialog shows follows the write at once, without a call of
// its own.

#include "MixerFixture.h"
#include "app/MixerDlg.h"
#include "app/MixerState.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

using Write = std::function<void(MixerState&)>;

// Gives each cell a colour of its own, so a cell drawn or stored in the wrong place shows up. Cell
// 20 is (20, 40, 60) and the last, cell 39, is (39, 78, 117), so no channel leaves the byte range.
huemix::PaletteCells distinct()
{
    huemix::PaletteCells cells;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i)
        cells[i] = huemix::Color(i, 2 * i, 3 * i);
    return cells;
}

MixerOptions pageSize(int size)
{
    MixerOptions options;
    options.m_nPageSize = size;
    return options;
}

} // namespace

// Lets a `Write` travel through a test table, where `addColumn` and `QFETCH` need a type known to
// Qt's meta-type system. The macro has to stand outside the namespace.
Q_DECLARE_METATYPE(Write)

class TestMixerState final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void writeSaysWhatItWrote_data();
    void writeSaysWhatItWrote();
    void entryOutsideThePaletteIsIgnored();
    void namesKeepTheirLimit();
    void theColoursNameLastsWhileTheColourDoes();
    void paletteIsDrawnAtOnce();
    void optionsAreShownAtOnce();
};

void TestMixerState::initTestCase() { initMixerTestCase(); }

void TestMixerState::writeSaysWhatItWrote_data()
{
    // A row holds a write, the one kind of change it must report, and the write to repeat. The
    // lambdas are wrapped in `Write(...)` because a row takes the column's exact type, not the
    // lambda's own.
    QTest::addColumn<Write>("write");
    QTest::addColumn<int>("change");
    QTest::addColumn<Write>("again");
    const auto color = [](MixerState& s) { s.setColor(huemix::Color(1, 2, 3)); };
    QTest::newRow("colour") << Write(color) << int(MixerState::Change::Color) << Write(color);
    const auto palette = [](MixerState& s) { s.setPalette(distinct()); };
    QTest::newRow("palette") << Write(palette) << int(MixerState::Change::Palette) << Write(palette);
    const auto entry = [](MixerState& s) { s.setPaletteEntry(39, huemix::Color(9, 9, 9)); };
    QTest::newRow("one cell") << Write(entry) << int(MixerState::Change::Palette) << Write(entry);
    // Cells and names go in together and must still give one signal, not one for each.
    const auto named = [](MixerState& s) { s.setPalette(distinct(), huemix::PaletteNames{"a", "b"}); };
    QTest::newRow("palette with names") << Write(named) << int(MixerState::Change::Palette) << Write(named);
    const auto namedEntry = [](MixerState& s) {
        s.setPaletteEntry(3, huemix::NamedColor{huemix::Color(1, 1, 1), "x"});
    };
    QTest::newRow("one named cell") << Write(namedEntry) << int(MixerState::Change::Palette) << Write(namedEntry);
    const auto name = [](MixerState& s) { s.setPaletteName(0, QStringLiteral("Brand blue")); };
    QTest::newRow("a cell's name") << Write(name) << int(MixerState::Change::Palette) << Write(name);
    // A named colour is reported as a colour change; there is no separate kind for the name.
    const auto namedColor = [](MixerState& s) { s.setNamedColor({huemix::Color(1, 2, 3), QStringLiteral("n")}); };
    QTest::newRow("named colour") << Write(namedColor) << int(MixerState::Change::Color) << Write(namedColor);
    const auto templates = [](MixerState& s) { s.setCopyFormats({"a", "b", "c", "d", "e"}, 2); };
    QTest::newRow("templates") << Write(templates) << int(MixerState::Change::Templates) << Write(templates);
    const auto options = [](MixerState& s) { s.setOptions(pageSize(7)); };
    QTest::newRow("options") << Write(options) << int(MixerState::Change::Options) << Write(options);
}

// The same value written again still tells: the displays that follow a write
// are refreshed as often as the writes come.
void TestMixerState::writeSaysWhatItWrote()
{
    QFETCH(Write, write);
    QFETCH(int, change);
    QFETCH(Write, again);
    MixerState state;
    // The spy is attached before the first write, so both are counted: two writes, two signals.
    // The second one changes no value, which would give a count of 1 if equal values were skipped.
    QSignalSpy spy(&state, &MixerState::changed);
    write(state);
    again(state);
    QCOMPARE(spy.count(), 2);
    for (const QList<QVariant>& signal : spy)
        QCOMPARE(int(signal.at(0).value<MixerState::Changes>()), change);
}

void TestMixerState::entryOutsideThePaletteIsIgnored()
{
    MixerState state;
    state.setPalette(distinct());
    // Made after the palette is filled, so that write's signal is not in the count and 0 means
    // that both calls below stayed silent.
    QSignalSpy spy(&state, &MixerState::changed);
    state.setPaletteEntry(40, huemix::Color(255, 0, 0));
    state.setPaletteEntry(-1, huemix::Color(255, 0, 0));
    QCOMPARE(spy.count(), 0);
    QVERIFY(state.palette() == distinct());
    // Reading a template by an index outside 0 to 4 gives an empty string.
    QCOMPARE(state.copyFormat(5), QString());
    QCOMPARE(state.copyFormat(-1), QString());
}

void TestMixerState::namesKeepTheirLimit()
{
    MixerState state;
    // One character to the reader but two UTF-16 units in a `QString`. The limit of 255 counts
    // characters: 300 of them are cut to 255, which is 510 units. Counting units would keep 127
    // and split the next one in half.
    const QString emoji = QStringLiteral("\U0001F3A8");
    huemix::PaletteNames names;
    names[2] = QString(255, u'b');
    names[3] = QString(300, u'c');
    state.setPalette(distinct(), names);
    state.setPaletteName(0, emoji.repeated(300));
    // The limit holds on each way in: the whole palette, one name, one named cell. Here 256 is one
    // too many, while the 255 of cell 2 must pass untouched.
    state.setPaletteEntry(1, huemix::NamedColor{huemix::Color(1, 1, 1), QString(256, u'a')});
    QCOMPARE(state.paletteNames()[0], emoji.repeated(255));
    QCOMPARE(state.paletteNames()[1], QString(255, u'a'));
    QCOMPARE(state.paletteNames()[2], QString(255, u'b'));
    QCOMPARE(state.paletteNames()[3], QString(255, u'c'));
    // The cells alone keep the names; outside the palette nothing changes.
    state.setPalette(distinct());
    state.setPaletteName(40, QStringLiteral("x"));
    state.setPaletteName(-1, QStringLiteral("x"));
    QCOMPARE(state.paletteNames()[2], QString(255, u'b'));
    // An index of 40 is dropped, not moved to the nearest cell, so the last name is still empty.
    QCOMPARE(state.paletteNames()[39], QString());
}

void TestMixerState::theColoursNameLastsWhileTheColourDoes()
{
    MixerState state;
    // The top byte is not part of the colour: 0xFF123456 compares equal to 0x123456. Setting the
    // latter therefore counts as the same colour and keeps the name.
    state.setNamedColor({huemix::Color(0xFF123456u), QStringLiteral("Brand blue")});
    QCOMPARE(state.color(), huemix::Color(0x123456));
    state.setColor(huemix::Color(0x123456));
    QCOMPARE(state.colorName(), QStringLiteral("Brand blue"));
    state.setColor(huemix::Color(0x123457));
    QCOMPARE(state.colorName(), QString());
    // Going back to the old colour does not bring the name back; it was lost at the first
    // different colour.
    state.setColor(huemix::Color(0x123456));
    QCOMPARE(state.colorName(), QString());
}

void TestMixerState::paletteIsDrawnAtOnce()
{
    MixerFixture fx("[Color]\nRGB=1193046\n");
    fx.open();
    fx.dlg().SetPalette(distinct());
    for (int i : {0, 1, 20, 39})
        QCOMPARE(fx.cellFill(i), onScreen(distinct()[i]));
    // 1193046 is 0x123456 with red in the low byte, so red is 0x56 and blue 0x12. Changing the
    // palette must leave the preview at this colour.
    QCOMPARE(fx.previewFill(), onScreen(huemix::Color(0x56, 0x34, 0x12)));
}

// As the options dialog's OK does: the code in the option's case at once.
void TestMixerState::optionsAreShownAtOnce()
{
    // 11189196 is 0xAABBCC, so red is CC and blue AA. All six digits are letters, which makes the
    // case visible in each of them.
    MixerFixture fx("[Huemix]\nCodeStyle=1\n[Color]\nRGB=11189196\n");
    fx.open();
    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), QStringLiteral("#CCBBAA"));
    // Starting from the dialog's current options changes the code style alone; a fresh
    // `MixerOptions` would put the other options back to their defaults.
    MixerOptions options = fx.dlg().Options();
    options.m_nCodeStyle = 0;
    fx.dlg().SetOptions(options);
    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), QStringLiteral("#ccbbaa"));
}

// The test class is declared in a .cpp file, so its moc output has to be included below; without
// it the `Q_OBJECT` members would be undefined at link time.
QTEST_MAIN(TestMixerState)
#include "tst_mixerstate.moc"
