#include "FileSizeLimit.h"
#include "MixerFixture.h"
#include "palette/CellGeometry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

// The close decision: which ways of leaving close the dialog, and what each
// one saves.
class TestMixerClose final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void closeDecision_data();
    void closeDecision();
    void colorSaveOffLeavesTheColorSectionAlone();
    void cellWithTopByteSetIsWrittenBackUnchanged_data();
    void cellWithTopByteSetIsWrittenBackUnchanged();
    void templatesRoundTripExactly_data();
    void templatesRoundTripExactly();
    void closeWritesTheFileOnce_data();
    void closeWritesTheFileOnce();
};

namespace {

enum class Leave { ExitClick, EnterOnTrackbar, EnterOnTemplate, Escape, CloseMethod, CloseEvent };

// Comments and keys of our own, so a refused close can be told from a
// rewrite that happens to keep the values.
const QByteArray kSettings = "; kept\n[Huemix]\nPageSize=10\nCopyFormat2=before\n[Color]\nRGB=0\nOther=x\n";

void leave(MixerFixture& fx, Leave how)
{
    auto* trackbar = &fx.find<QSlider>("IDC_SLIDER_GREEN");
    auto* edit = &fx.find<QLineEdit>("IDC_COPYFORMAT2");
    switch (how) {
    case Leave::ExitClick:
        fx.clickExit();
        break;
    case Leave::EnterOnTrackbar:
        trackbar->setFocus();
        QTest::keyClick(trackbar, Qt::Key_Return);
        break;
    case Leave::EnterOnTemplate:
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Enter);
        break;
    case Leave::Escape:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    case Leave::CloseMethod:
        fx.dlg().close();
        break;
    case Leave::CloseEvent: {
        QCloseEvent event;
        QCoreApplication::sendEvent(&fx.dlg(), &event);
        break;
    }
    }
}

} // namespace

Q_DECLARE_METATYPE(Leave)

void TestMixerClose::initTestCase() { initMixerTestCase(); }

void TestMixerClose::closeDecision_data()
{
    QTest::addColumn<Leave>("how");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Exit click") << Leave::ExitClick << true;
    QTest::newRow("Enter on a trackbar") << Leave::EnterOnTrackbar << false;
    QTest::newRow("Enter on a template edit") << Leave::EnterOnTemplate << false;
    QTest::newRow("Escape") << Leave::Escape << false;
    QTest::newRow("close()") << Leave::CloseMethod << true;
    QTest::newRow("close event") << Leave::CloseEvent << true;
}

// Every way that closes saves the colour, the palette, and the templates and
// choice as displayed; every other way writes nothing at all.
void TestMixerClose::closeDecision()
{
    QFETCH(Leave, how);
    QFETCH(bool, closes);
    MixerFixture fx(kSettings);
    fx.open();
    fx.find<QSlider>("IDC_SLIDER_RED").setValue(18);
    fx.find<QSlider>("IDC_SLIDER_GREEN").setValue(52);
    fx.find<QSlider>("IDC_SLIDER_BLUE").setValue(86);
    QTest::keyClicks(&fx.find<QLineEdit>("IDC_COPYFORMAT2"), QStringLiteral(" typed $r"));
    QTest::mouseClick(&fx.find<QRadioButton>("IDC_SELECT3"), Qt::LeftButton);
    QVERIFY(fx.find<QRadioButton>("IDC_SELECT3").isChecked());

    leave(fx, how);

    QCOMPARE(fx.dlg().isVisible(), !closes);
    if (!closes) {
        QCOMPARE(fx.settingsBytes(), kSettings);
        return;
    }
    QCOMPARE(fx.storedValue("Color", "RGB"), QStringLiteral("5649426"));
    QCOMPARE(fx.storedValue("Color", "Palette00"), QStringLiteral("16711680"));
    QCOMPARE(fx.storedValue("Color", "Palette39"), QStringLiteral("16770276"));
    QCOMPARE(fx.storedValue("Huemix", "CopyFormat"), QStringLiteral("#%r%g%b"));
    QCOMPARE(fx.storedValue("Huemix", "CopyFormat2"), QStringLiteral("before typed $r"));
    QCOMPARE(fx.storedValue("Huemix", "StringSelect"), QStringLiteral("2"));
    QCOMPARE(fx.storedValue("Huemix", "ExWindow"), QStringLiteral("0"));
    const QByteArray after = fx.settingsBytes();
    QVERIFY(after.startsWith("; kept\n"));
    QVERIFY(after.contains("Other=x"));
}

void TestMixerClose::colorSaveOffLeavesTheColorSectionAlone()
{
    const QByteArray color = "[Color]\nRGB=255\nPalette00=0\nPalette39=65280\n";
    MixerFixture fx("[Huemix]\nColorSave=0\n" + color);
    fx.open();
    fx.find<QSlider>("IDC_SLIDER_RED").setValue(18);
    fx.clickExit();
    QVERIFY(!fx.dlg().isVisible());
    QVERIFY(fx.settingsBytes().endsWith(color));
    QCOMPARE(fx.storedValue("Huemix", "CopyFormat"), QStringLiteral("#%r%g%b"));

    fx.restart();
    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), QStringLiteral("#FFFFFF"));
    QCOMPARE(fx.previewFill(), 0xFFFFFFu);
    for (int cell = 0; cell < huemix::kPaletteCells; ++cell)
        QCOMPARE(fx.cellFill(cell), 0xFFFFFFu);
}

void TestMixerClose::cellWithTopByteSetIsWrittenBackUnchanged_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("unsigned") << QByteArray("4278190335"); // 0xFF0000FF
    QTest::newRow("signed") << QByteArray("-16776961");
}

// The cell shows its low three bytes and keeps all 32 bits, however the
// number was written.
void TestMixerClose::cellWithTopByteSetIsWrittenBackUnchanged()
{
    QFETCH(QByteArray, stored);
    MixerFixture fx("[Color]\nPalette00=" + stored + "\n");
    fx.open();
    QCOMPARE(fx.cellFill(0), 0xFF0000u);
    fx.clickExit();
    QCOMPARE(fx.storedValue("Color", "Palette00").toLongLong() & 0xFFFFFFFF, 0xFF0000FFLL);
    fx.restart();
    QCOMPARE(fx.dlg().Palette()[0], COLORREF(0xFF0000FFu));
}

void TestMixerClose::templatesRoundTripExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("leading blanks") << "  <font color=#%r%g%b>";
    QTest::newRow("trailing blank") << "#%r%g%b ";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("surrounding quotes") << "\"RGB($r, $g, $b)\"";
    QTest::newRow("one quote") << "\"";
    QTest::newRow("quotes and blanks") << " \"a\" ";
    QTest::newRow("inner quotes") << "a \"b\" c";
    QTest::newRow("Japanese") << "色 %r%g%b です";
    QTest::newRow("empty") << "";
}

// Typed into the edit, stored by a close, shown again by the next start.
void TestMixerClose::templatesRoundTripExactly()
{
    QFETCH(QString, text);
    MixerFixture fx;
    fx.open();
    for (const char* name : {"IDC_COPYFORMAT1", "IDC_COPYFORMAT5"})
        fx.find<QLineEdit>(name).setText(text);
    fx.dlg().close();
    QVERIFY(!fx.dlg().isVisible());

    fx.restart();
    for (const char* name : {"IDC_COPYFORMAT1", "IDC_COPYFORMAT5"})
        QCOMPARE(fx.textOf(name), text);
    fx.clickExit();
    fx.restart();
    QCOMPARE(fx.textOf("IDC_COPYFORMAT1"), text);
}

void TestMixerClose::closeWritesTheFileOnce_data()
{
    QTest::addColumn<Leave>("how");
    QTest::newRow("Exit click") << Leave::ExitClick;
    QTest::newRow("close event") << Leave::CloseEvent;
}

// The colour and palette of the close and the templates of the window's end
// are one write: a disk with room for the smaller part alone keeps the old
// file whole, not half a save.
void TestMixerClose::closeWritesTheFileOnce()
{
    QFETCH(Leave, how);
    MixerFixture fx(kSettings);
    fx.open();
    fx.find<QSlider>("IDC_SLIDER_RED").setValue(18);
    QTest::keyClicks(&fx.find<QLineEdit>("IDC_COPYFORMAT2"), QStringLiteral(" typed"));
    {
        // Room for the file with the templates, not with the forty cells.
        const FileSizeLimit limit(static_cast<rlim_t>(kSettings.size()) + 400);
        QVERIFY(limit.isSet());
        leave(fx, how);
    }
    QVERIFY(!fx.dlg().isVisible());
    QCOMPARE(fx.settingsBytes(), kSettings);
}

QTEST_MAIN(TestMixerClose)
#include "tst_mixerclose.moc"
