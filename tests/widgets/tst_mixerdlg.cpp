#include "MixerFixture.h"
#include "ModalAnswer.h"
#include "TestFiles.h"
#include "palette/CellGeometry.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

// Start-up: what the dialog shows from no settings, from stored settings and
// from settings files that are broken.
class TestMixerDlg final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void firstStartShowsTheDefaults();
    void storedColorIsRestored_data();
    void storedColorIsRestored();
    void codeStyle_data();
    void codeStyle();
    void panelStateSizesTheWindow_data();
    void panelStateSizesTheWindow();
    void templateChoice_data();
    void templateChoice();
    void pageSizeGoesToTheTrackbarsUnchanged_data();
    void pageSizeGoesToTheTrackbarsUnchanged();
    void captionShowsTheExpandedTemplate_data();
    void captionShowsTheExpandedTemplate();
    void brokenSettingsGiveColorPageSizeAndTemplateAsReadOrDefault_data();
    void brokenSettingsGiveColorPageSizeAndTemplateAsReadOrDefault();
    void hugeTemplateComesBackWhole();
    void pasteIntoATemplateIsCutAtItsLimit();
    void missingSettingsFolderIsCreatedAtTheFirstWrite();
};

namespace {

// Index of the checked radio button, -1 when none is.
int checkedRadio(MixerFixture& fx)
{
    for (int i = 0; i < 5; ++i) {
        if (fx.find<QRadioButton>(kTemplateRadios[i]).isChecked())
            return i;
    }
    return -1;
}

} // namespace

void TestMixerDlg::initTestCase() { initMixerTestCase(); }

void TestMixerDlg::firstStartShowsTheDefaults()
{
    MixerFixture fx;
    fx.open();
    QCOMPARE(fx.textOf("IDC_EDIT_RED"), QStringLiteral("255"));
    QCOMPARE(fx.textOf("IDC_EDIT_GREEN"), QStringLiteral("255"));
    QCOMPARE(fx.textOf("IDC_EDIT_BLUE"), QStringLiteral("255"));
    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), QStringLiteral("#FFFFFF"));
    QCOMPARE(fx.dlg().size(), QSize(481, 136));
    QCOMPARE(fx.find<QPushButton>("IDC_COPYSTR").text(), QStringLiteral("CopyStr >"));
    QCOMPARE(checkedRadio(fx), 0);
    QCOMPARE(fx.dlg().windowTitle(), QStringLiteral("Huemix"));
    const QStringList templates = {"#%r%g%b", "<font color=#%r%g%b>", "<font color=#%r%g%b></font>", "RGB($r, $g, $b)",
                                   "RGB(0x%r, 0x%g, 0x%b)"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(fx.textOf(kTemplateEdits[i]), templates[i]);
    for (const char* name : kTrackbars) {
        QCOMPARE(fx.find<QSlider>(name).pageStep(), 10);
        QCOMPARE(fx.find<QSlider>(name).maximum(), 255);
    }
    QCOMPARE(QApplication::focusWidget(), &fx.find<QSlider>("IDC_SLIDER_RED"));
    QCOMPARE(fx.previewFill(), 0xFFFFFFu);
    QCOMPARE(fx.pixel(huemix::previewBox().topLeft()), 0x000000u);
    // Both rows hold the ramp from pure blue to pale blue.
    for (const int cell : {0, 1, 10, 19, 20, 30, 39}) {
        const uint level = 12 * (cell % 20);
        QCOMPARE(fx.cellFill(cell), level << 16 | level << 8 | 0xFFu);
    }
    // Nothing is written before the dialog closes.
    QVERIFY(!QFileInfo::exists(fx.settingsPath()));
}

void TestMixerDlg::storedColorIsRestored_data()
{
    QTest::addColumn<QByteArray>("rgb");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("code");
    QTest::addColumn<uint>("preview");
    QTest::newRow("red") << QByteArray("255") << QStringList{"255", "0", "0"} << "#FF0000" << 0xFF0000u;
    QTest::newRow("blue") << QByteArray("16711680") << QStringList{"0", "0", "255"} << "#0000FF" << 0x0000FFu;
    QTest::newRow("bits above 23 ignored") << QByteArray("2130919955") // 0x7F034213
                                           << QStringList{"19", "66", "3"} << "#134203" << 0x134203u;
    QTest::newRow("negative") << QByteArray("-16563693") // 0xFF034213
                              << QStringList{"19", "66", "3"} << "#134203" << 0x134203u;
    QTest::newRow("bit 24 ignored") << QByteArray("16777217") << QStringList{"1", "0", "0"} << "#010000" << 0x010000u;
    QTest::newRow("top byte set, unsigned") << QByteArray("4278190335") // 0xFF0000FF
                                            << QStringList{"255", "0", "0"} << "#FF0000" << 0xFF0000u;
}

void TestMixerDlg::storedColorIsRestored()
{
    QFETCH(QByteArray, rgb);
    QFETCH(QStringList, values);
    QFETCH(QString, code);
    QFETCH(uint, preview);
    MixerFixture fx("[Color]\nRGB=" + rgb + "\n");
    fx.open();
    QCOMPARE(fx.find<QSlider>("IDC_SLIDER_RED").value(), values[0].toInt());
    QCOMPARE(QStringList({fx.textOf("IDC_EDIT_RED"), fx.textOf("IDC_EDIT_GREEN"), fx.textOf("IDC_EDIT_BLUE")}), values);
    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), code);
    QCOMPARE(fx.previewFill(), preview);
}

void TestMixerDlg::codeStyle_data()
{
    QTest::addColumn<QByteArray>("style");
    QTest::addColumn<QString>("code");
    QTest::newRow("0 lower") << QByteArray("0") << "#ff800a";
    QTest::newRow("1 upper") << QByteArray("1") << "#FF800A";
    QTest::newRow("2 lower") << QByteArray("2") << "#ff800a";
}

void TestMixerDlg::codeStyle()
{
    QFETCH(QByteArray, style);
    QFETCH(QString, code);
    MixerFixture fx("[Huemix]\nCodeStyle=" + style + "\n[Color]\nRGB=688383\n");
    fx.open();
    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), code);
}

void TestMixerDlg::panelStateSizesTheWindow_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("button");
    QTest::newRow("0 collapsed") << QByteArray("0") << QSize(481, 136) << "CopyStr >";
    QTest::newRow("1 expanded") << QByteArray("1") << QSize(481, 277) << "< CopyStr";
    QTest::newRow("2 collapsed") << QByteArray("2") << QSize(481, 136) << "CopyStr >";
}

void TestMixerDlg::panelStateSizesTheWindow()
{
    QFETCH(QByteArray, stored);
    QFETCH(QSize, size);
    QFETCH(QString, button);
    MixerFixture fx("[Huemix]\nExWindow=" + stored + "\n");
    fx.open();
    QCOMPARE(fx.dlg().size(), size);
    QCOMPARE(fx.find<QPushButton>("IDC_COPYSTR").text(), button);
    QCOMPARE(fx.dlg().WindowSize(), QSize(487, size.height() + 22));
    fx.clickExit();
    QCOMPARE(fx.storedValue("Huemix", "ExWindow"), QString::fromLatin1(stored));
}

void TestMixerDlg::templateChoice_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("checked");
    QTest::addColumn<QString>("written");
    QTest::newRow("4 checks radio 5") << QByteArray("4") << 4 << "4";
    QTest::newRow("7 checks none") << QByteArray("7") << -1 << "-1";
    QTest::newRow("-1 checks none") << QByteArray("-1") << -1 << "-1";
}

void TestMixerDlg::templateChoice()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, checked);
    QFETCH(QString, written);
    MixerFixture fx("[Huemix]\nStringSelect=" + stored + "\n");
    fx.open();
    QCOMPARE(checkedRadio(fx), checked);
    fx.clickExit();
    QVERIFY(!fx.dlg().isVisible());
    QCOMPARE(fx.storedValue("Huemix", "StringSelect"), written);
}

void TestMixerDlg::pageSizeGoesToTheTrackbarsUnchanged_data()
{
    QTest::addColumn<int>("pageSize");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("255") << 255;
    QTest::newRow("999") << 999;
}

void TestMixerDlg::pageSizeGoesToTheTrackbarsUnchanged()
{
    QFETCH(int, pageSize);
    MixerFixture fx("[Huemix]\nPageSize=" + QByteArray::number(pageSize) + "\n");
    fx.open();
    QCOMPARE(fx.dlg().Options().m_nPageSize, pageSize);
    for (const char* name : kTrackbars)
        QCOMPARE(fx.find<QSlider>(name).pageStep(), pageSize);
}

void TestMixerDlg::captionShowsTheExpandedTemplate_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("caption");
    const QByteArray color = "[Color]\nRGB=688383\n"; // 255, 128, 10
    QTest::newRow("template 1") << "[Huemix]\nTitleChange=1\n" + color << "Huemix - #ff800a";
    QTest::newRow("template 4") << "[Huemix]\nTitleChange=1\nStringSelect=3\n" + color << "Huemix - RGB(255, 128, 10)";
    QTest::newRow("choice 7 uses template 1")
        << "[Huemix]\nTitleChange=1\nStringSelect=7\nCopyFormat=%R$g\n" + color << "Huemix - FF128";
    QTest::newRow("empty template") << "[Huemix]\nTitleChange=1\nCopyFormat=\n" + color << "Huemix - ";
    QTest::newRow("Japanese template") << "[Huemix]\nTitleChange=1\nCopyFormat=色 %r\n" + color << "Huemix - 色 ff";
    QTest::newRow("tokens of another model")
        << "[Huemix]\nTitleChange=1\nCopyFormat=hsl(%{hsl.h}, %{hsl.s}%, %{hsl.l}%)\n" + color
        << "Huemix - hsl(29, 100%, 52%)";
    QTest::newRow("option off") << "[Huemix]\nTitleChange=0\n" + color << "Huemix";
    QTest::newRow("option 2 is off") << "[Huemix]\nTitleChange=2\n" + color << "Huemix";
}

void TestMixerDlg::captionShowsTheExpandedTemplate()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, caption);
    MixerFixture fx(settings);
    fx.open();
    QCOMPARE(fx.dlg().windowTitle(), caption);
}

void TestMixerDlg::brokenSettingsGiveColorPageSizeAndTemplateAsReadOrDefault_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<QString>("template1");
    QTest::newRow("empty") << QByteArray("\n") << "#FFFFFF" << 10 << "#%r%g%b";
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(static_cast<char>((i * 7919) & 0xFF));
    QTest::newRow("binary garbage") << garbage << "#FFFFFF" << 10 << "#%r%g%b";
    static const char withNuls[] = "[Huemix]\nPageSize=2\0\0\n[Color]\nRGB=255\n\0\0";
    QTest::newRow("NUL bytes") << QByteArray(withNuls, sizeof withNuls - 1) << "#FF0000" << 2 << "#%r%g%b";
    // Not UTF-8: read as Shift-JIS, code page 932 ("カラー").
    QTest::newRow("Shift-JIS") << QByteArray("[Huemix]\r\nCopyFormat=\x83\x4a\x83\x89\x81\x5b%r\r\n") << "#FFFFFF" << 10
                               << "カラー%r";
    QTest::newRow("duplicates: first wins")
        << QByteArray("[huemix]\nPageSize=20\npagesize=30\nCopyFormat=early\n[Color]\nRGB=255\n"
                      "[HUEMIX]\nPageSize=40\nCopyFormat=late\n[color]\nRGB=0\n")
        << "#FF0000" << 20 << "early";
    QTest::newRow("huge numbers clamp") << QByteArray(
        "[Huemix]\nPageSize=99999999999999999999999\n[Color]\nRGB=-99999999999999999999\n")
                                        << "#000000" << 2147483647 << "#%r%g%b";
    QTest::newRow("not numbers") << QByteArray("[Huemix]\nPageSize=abc\n[Color]\nRGB=x12\n") << "#000000" << 0
                                 << "#%r%g%b";
    QTest::newRow("no section") << QByteArray("PageSize=30\nRGB=255\n") << "#FFFFFF" << 10 << "#%r%g%b";
}

// Whatever of the colour, the page size and the first template a broken file
// holds readably is used, the default otherwise; Exit stores the template shown.
void TestMixerDlg::brokenSettingsGiveColorPageSizeAndTemplateAsReadOrDefault()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, code);
    QFETCH(int, pageSize);
    QFETCH(QString, template1);
    MixerFixture fx(settings);
    fx.open();
    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), code);
    QCOMPARE(fx.find<QSlider>("IDC_SLIDER_RED").pageStep(), pageSize);
    QCOMPARE(fx.textOf("IDC_COPYFORMAT1"), template1);
    fx.clickExit();
    QVERIFY(!fx.dlg().isVisible());
    QCOMPARE(fx.storedValue("Huemix", "CopyFormat"), template1);
}

// A long stored template, longer than an edit takes, must neither be cut
// when shown nor when it is read back and stored at close.
void TestMixerDlg::hugeTemplateComesBackWhole()
{
    const QByteArray huge = QByteArray("<") + QByteArray(200000, 'x') + "%r>";
    MixerFixture fx("[Huemix]\nCopyFormat=" + huge + "\nTitleChange=1\n[Color]\nRGB=255\n");
    fx.open();
    QCOMPARE(fx.textOf("IDC_COPYFORMAT1").size(), huge.size());
    QVERIFY(fx.dlg().windowTitle().endsWith(QStringLiteral("xff>")));
    fx.clickExit();
    QCOMPARE(fx.storedValue("Huemix", "CopyFormat").toLatin1(), huge);
}

// What a template edit takes is what the settings file reads back: a paste
// past 32,767 characters is cut there, and says so.
void TestMixerDlg::pasteIntoATemplateIsCutAtItsLimit()
{
    MixerFixture fx;
    fx.open();
    QApplication::clipboard()->setText(QStringLiteral("%r").repeated(20000));
    auto& edit = fx.find<QLineEdit>("IDC_COPYFORMAT2");
    edit.setFocus();
    const QString message = messageShownBy([&edit] { QTest::keySequence(&edit, QKeySequence::Paste); });
    QCOMPARE(message, QStringLiteral("A template holds at most 32,767 characters: the text was cut there."));
    QCOMPARE(edit.text().size(), 32767);
    // The window manager gives the main window back its activation.
    QApplication::setActiveWindow(&fx.dlg());
    fx.clickExit();
    QCOMPARE(fx.storedValue("Huemix", "CopyFormat2").size(), 32767);
    fx.restart();
    QCOMPARE(fx.textOf("IDC_COPYFORMAT2").size(), 32767);
}

void TestMixerDlg::missingSettingsFolderIsCreatedAtTheFirstWrite()
{
    MixerFixture fx;
    const QString folder = QFileInfo(fx.settingsPath()).absolutePath() + QStringLiteral("/not/yet");
    qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
    fx.open();
    QVERIFY(!QFileInfo::exists(folder));
    fx.clickExit();
    const QByteArray saved = readFile(folder + QStringLiteral("/huemix.ini"));
    QVERIFY(!saved.isEmpty());
    QVERIFY(saved.contains("RGB=16777215"));
}

QTEST_MAIN(TestMixerDlg)
#include "tst_mixerdlg.moc"
