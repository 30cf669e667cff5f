#include "MixerFixture.h"
#include "ModalAnswer.h"
#include "WindowActions.h"
#include "app/OptionDlg.h"
#include "dialogkit/DialogTemplate.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <functional>

class TestOptionDlg final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opensWithItsTemplateOverTheMainWindow();
    void okWritesAllEightKeysEvenUnchanged();
    void cancelChangesAndWritesNothing_data();
    void cancelChangesAndWritesNothing();
    void pageSizeIsValidated_data();
    void pageSizeIsValidated();
    void storedPageSizeOutOfRangeMustBeCorrected();
    void captionFollowsTheOption_data();
    void captionFollowsTheOption();
    void codeStyleSwitchesWithoutMovingATrackbar();
    void pageSizeTwentyPagesByTwenty();
};

namespace {

const char* const kCheckBoxes[] = {"IDC_OPT_COLORSAVE",    "IDC_OPT_CODESTYLE",      "IDC_OPT_PALETTECLICK",
                                   "IDC_OPT_BUTTONCHANGE", "IDC_OPT_COLORMAKERLOAD", "IDC_OPT_TITLECHANGE",
                                   "IDC_OPT_DRAGMODE"};

template <typename T>
T* child(QWidget* dialog, const char* name, const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    return &control<T>(*dialog, name, file, line);
}

// Opens the options dialog with the real button and hands it to answer, from
// inside its modal loop; a dialog that answer leaves open is cancelled.
void runOptions(MixerFixture& fx, const std::function<void(COptionDlg*)>& answer)
{
    answerModal<COptionDlg>([&fx] { QTest::mouseClick(&fx.find<QPushButton>("IDC_OPTION"), Qt::LeftButton); },
                            [&answer](COptionDlg* dlg) {
                                // A window manager activates a new modal dialog; offscreen leaves it to us.
                                QApplication::setActiveWindow(dlg);
                                QTRY_COMPARE(QApplication::activeWindow(), dlg);
                                answer(dlg);
                            });
}

void clickOk(COptionDlg* dlg) { QTest::mouseClick(child<QPushButton>(dlg, "IDOK"), Qt::LeftButton); }

// Presses OK while a bad page size is in the field; returns the refusal's text.
QString okRefused(COptionDlg* dlg)
{
    const QString message = messageShownBy([dlg] { clickOk(dlg); });
    // What a window manager does once the message is gone; offscreen has none.
    QApplication::setActiveWindow(dlg);
    return message;
}

} // namespace

void TestOptionDlg::initTestCase() { initMixerTestCase(); }

// The template's texts, its two groups holding their check boxes, the tab
// order of the template, the focus on the first check box, centred over the
// main window, which it blocks. The values come from the main dialog.
void TestOptionDlg::opensWithItsTemplateOverTheMainWindow()
{
    MixerFixture fx("[Huemix]\nPageSize=37\nPaletteClick=1\n");
    fx.open();
    fx.dlg().move(200, 150);
    runOptions(fx, [&fx](COptionDlg* dlg) {
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Huemix ｵﾌﾟｼｮﾝ"));
        QCOMPARE(dlg->size(), QSize(284, 327));
        const std::pair<const char*, const char*> texts[] = {
            {"IDC_OPT_COLORSAVE", "起動時に前回の色を復帰"},
            {"IDC_OPT_CODESTYLE", "色コードを大文字で表示"},
            {"IDC_OPT_PALETTECLICK", "ﾊﾟﾚｯﾄ操作はﾀﾞﾌﾞﾙｸﾘｯｸで"},
            {"IDC_OPT_BUTTONCHANGE", "ﾊﾟﾚｯﾄ操作時ﾏｳｽﾎﾞﾀﾝの左右を逆転"},
            {"IDC_OPT_COLORMAKERLOAD", "ﾊﾟﾚｯﾄのﾛｰﾄﾞ時にﾌﾟﾚﾋﾞｭｰ色も復帰"},
            {"IDC_OPT_TITLECHANGE", "ﾀｲﾄﾙﾊﾞｰにｺﾋﾟｰ文字列を表示"},
            {"IDC_OPT_DRAGMODE", "ﾀｲﾄﾙﾊﾞｰ以外をﾄﾞﾗｯｸﾞしてもｳｨﾝﾄﾞｳ移動可"},
            {"IDOK", "OK"},
            {"IDCANCEL", "ｷｬﾝｾﾙ"},
        };
        for (const auto& [name, text] : texts)
            QCOMPARE(child<QAbstractButton>(dlg, name)->text(), QString::fromUtf8(text));
        QCOMPARE(child<QLabel>(dlg, "LabelPageSize")->text(), QStringLiteral("ｽﾗｲﾀﾞのﾍﾟｰｼﾞｻｲｽﾞ(1～255) :"));

        const QRect basic = child<QWidget>(dlg, "BasicGroup")->geometry();
        const QRect palette = child<QWidget>(dlg, "PaletteGroup")->geometry();
        for (const char* name : {"IDC_OPT_COLORSAVE", "IDC_OPT_CODESTYLE", "IDC_OPT_DRAGMODE", "IDC_OPT_TITLECHANGE",
                                 "IDC_OPT_PAGESIZE", "LabelPageSize"})
            QVERIFY2(basic.contains(child<QWidget>(dlg, name)->geometry()), name);
        for (const char* name : {"IDC_OPT_PALETTECLICK", "IDC_OPT_BUTTONCHANGE", "IDC_OPT_COLORMAKERLOAD"})
            QVERIFY2(palette.contains(child<QWidget>(dlg, name)->geometry()), name);

        QCOMPARE(QApplication::focusWidget(), child<QWidget>(dlg, "IDC_OPT_COLORSAVE"));
        const char* const tabOrder[] = {"IDC_OPT_CODESTYLE",
                                        "IDC_OPT_PAGESIZE",
                                        "IDC_OPT_PALETTECLICK",
                                        "IDC_OPT_BUTTONCHANGE",
                                        "IDC_OPT_COLORMAKERLOAD",
                                        "IDC_OPT_TITLECHANGE",
                                        "IDC_OPT_REFERENCEFILE",
                                        "IDC_OPT_REFERENCECHOOSE",
                                        "IDOK",
                                        "IDCANCEL",
                                        "IDC_OPT_DRAGMODE",
                                        "IDC_OPT_COLORSAVE"};
        for (const char* name : tabOrder) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
        }

        QVERIFY(qAbs(dlg->frameGeometry().center().x() - fx.dlg().frameGeometry().center().x()) <= 1);
        QVERIFY(qAbs(dlg->frameGeometry().center().y() - fx.dlg().frameGeometry().center().y()) <= 1);
        QCOMPARE(dlg->parentWidget(), &fx.dlg());
        QVERIFY(dlg->isModal());

        QVERIFY(child<QCheckBox>(dlg, "IDC_OPT_COLORSAVE")->isChecked());
        QVERIFY(child<QCheckBox>(dlg, "IDC_OPT_CODESTYLE")->isChecked());
        QVERIFY(child<QCheckBox>(dlg, "IDC_OPT_PALETTECLICK")->isChecked());
        QVERIFY(!child<QCheckBox>(dlg, "IDC_OPT_TITLECHANGE")->isChecked());
        QCOMPARE(child<QLineEdit>(dlg, "IDC_OPT_PAGESIZE")->text(), QStringLiteral("37"));
    });
}

// OK writes the eight keys in their order even when nothing changed, and sets
// the page size of the trackbars again.
void TestOptionDlg::okWritesAllEightKeysEvenUnchanged()
{
    MixerFixture fx("; kept\n[Huemix]\nOther=x\n");
    fx.open();
    auto* green = &fx.find<QSlider>("IDC_SLIDER_GREEN");
    green->setPageStep(3);
    runOptions(fx, clickOk);

    QCOMPARE(fx.settingsBytes(), QByteArray("; kept\n[Huemix]\nOther=x\nCodeStyle=1\nColorSave=1\nPaletteClick=0\n"
                                            "ButtonChange=0\nTitleChange=0\nPageSize=10\nColorMakerLoad=0\n"
                                            "DragMode=1\n"));
    QCOMPARE(green->pageStep(), 10);
}

void TestOptionDlg::cancelChangesAndWritesNothing_data()
{
    QTest::addColumn<Closer>("way");
    QTest::newRow("cancel button") << Closer::CancelButton;
    QTest::newRow("escape") << Closer::EscapeKey;
    QTest::newRow("close box") << Closer::CloseBox;
}

// Everything changed in the dialog, then left without OK: no member, no
// display and no byte of the settings file changes.
void TestOptionDlg::cancelChangesAndWritesNothing()
{
    QFETCH(Closer, way);
    const QByteArray settings("[Huemix]\nCodeStyle=0\n[Color]\nRGB=33023\n");
    MixerFixture fx(settings);
    fx.open();
    runOptions(fx, [way](COptionDlg* dlg) {
        for (const char* name : kCheckBoxes)
            QTest::mouseClick(child<QCheckBox>(dlg, name), Qt::LeftButton);
        child<QLineEdit>(dlg, "IDC_OPT_PAGESIZE")->setText(QStringLiteral("99"));
        QVERIFY(closeWith(dlg, way));
        QVERIFY(!dlg->isVisible());
        QCOMPARE(dlg->result(), int(IDCANCEL));
    });

    QCOMPARE(fx.settingsBytes(), settings);
    QCOMPARE(fx.dlg().Options().m_nCodeStyle, 0);
    QCOMPARE(fx.dlg().Options().m_nColorSave, 1);
    QCOMPARE(fx.dlg().Options().m_nTitleChange, 0);
    QCOMPARE(fx.dlg().Options().m_nPaletteClick, 0);
    QCOMPARE(fx.dlg().Options().m_nDragMode, 1);
    QCOMPARE(fx.dlg().Options().m_nPageSize, 10);
    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), QStringLiteral("#ff8000"));
    QCOMPARE(fx.dlg().windowTitle(), QStringLiteral("Huemix"));
}

void TestOptionDlg::pageSizeIsValidated_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<int>("accepted"); // 0: refused

    QTest::newRow("1") << "1" << false << 1;
    QTest::newRow("255") << "255" << false << 255;
    QTest::newRow("leading zero") << "020" << false << 20;
    QTest::newRow("0") << "0" << false << 0;
    QTest::newRow("256") << "256" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("digits and letters") << "12a" << false << 0;
    QTest::newRow("negative") << "-5" << false << 0;
    QTest::newRow("wide digits") << "２０" << false << 0;
    QTest::newRow("huge digit string pasted") << QString(5000, QLatin1Char('9')) << true << 0;
    QTest::newRow("text pasted") << "twenty\nfive" << true << 0;
}

// A refused page size names the range, leaves the dialog open with the field
// focused and selected, and nothing reaches the main dialog or the file.
void TestOptionDlg::pageSizeIsValidated()
{
    QFETCH(QString, text);
    QFETCH(bool, pasted);
    QFETCH(int, accepted);

    MixerFixture fx;
    fx.open();
    runOptions(fx, [&](COptionDlg* dlg) {
        auto* edit = child<QLineEdit>(dlg, "IDC_OPT_PAGESIZE");
        edit->clear();
        if (pasted) {
            QGuiApplication::clipboard()->setText(text);
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            QVERIFY(!edit->text().isEmpty());
        } else {
            edit->setText(text);
        }
        if (accepted) {
            clickOk(dlg);
            QVERIFY(!dlg->isVisible());
            return;
        }
        const QString message = okRefused(dlg);
        QVERIFY2(message.contains(QLatin1String("1")) && message.contains(QLatin1String("255")), qPrintable(message));
        QVERIFY(dlg->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->selectedText(), edit->text());
        QTest::mouseClick(child<QPushButton>(dlg, "IDCANCEL"), Qt::LeftButton);
    });

    QCOMPARE(fx.dlg().Options().m_nPageSize, accepted ? accepted : 10);
    QCOMPARE(fx.find<QSlider>("IDC_SLIDER_BLUE").pageStep(), accepted ? accepted : 10);
    QCOMPARE(fx.storedValue(QStringLiteral("Huemix"), QStringLiteral("PageSize")),
             accepted ? QString::number(accepted) : QString());
}

// Shown as stored; OK refuses it until corrected, and Cancel keeps it.
void TestOptionDlg::storedPageSizeOutOfRangeMustBeCorrected()
{
    MixerFixture fx("[Huemix]\nPageSize=300\n");
    fx.open();
    runOptions(fx, [](COptionDlg* dlg) {
        QCOMPARE(child<QLineEdit>(dlg, "IDC_OPT_PAGESIZE")->text(), QStringLiteral("300"));
        QVERIFY(!okRefused(dlg).isEmpty());
        QVERIFY(dlg->isVisible());
        dlg->close();
    });
    QCOMPARE(fx.dlg().Options().m_nPageSize, 300);

    runOptions(fx, [](COptionDlg* dlg) {
        child<QLineEdit>(dlg, "IDC_OPT_PAGESIZE")->setText(QStringLiteral("30"));
        clickOk(dlg);
    });
    QCOMPARE(fx.dlg().Options().m_nPageSize, 30);
}

void TestOptionDlg::captionFollowsTheOption_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("caption");
    QTest::newRow("switched on") << 0 << "Huemix - RGB(255, 128, 10)";
    QTest::newRow("switched off") << 1 << "Huemix";
}

// The caption changes as OK returns, expanded for the current colour.
void TestOptionDlg::captionFollowsTheOption()
{
    QFETCH(int, stored);
    QFETCH(QString, caption);

    MixerFixture fx(
        QStringLiteral("[Huemix]\nTitleChange=%1\nStringSelect=3\n[Color]\nRGB=688383\n").arg(stored).toUtf8());
    fx.open();
    runOptions(fx, [](COptionDlg* dlg) {
        QTest::mouseClick(child<QCheckBox>(dlg, "IDC_OPT_TITLECHANGE"), Qt::LeftButton);
        clickOk(dlg);
    });
    QCOMPARE(fx.dlg().windowTitle(), caption);
    QCOMPARE(fx.storedValue(QStringLiteral("Huemix"), QStringLiteral("TitleChange")), QString::number(1 - stored));
}

void TestOptionDlg::codeStyleSwitchesWithoutMovingATrackbar()
{
    MixerFixture fx("[Huemix]\nCodeStyle=0\n[Color]\nRGB=33023\n");
    fx.open();
    auto* code = &fx.find<QLineEdit>("IDC_EDIT_CODE");
    QCOMPARE(code->text(), QStringLiteral("#ff8000"));

    runOptions(fx, [](COptionDlg* dlg) {
        QTest::mouseClick(child<QCheckBox>(dlg, "IDC_OPT_CODESTYLE"), Qt::LeftButton);
        clickOk(dlg);
    });
    QCOMPARE(code->text(), QStringLiteral("#FF8000"));
    QCOMPARE(fx.find<QSlider>("IDC_SLIDER_RED").value(), 255);
    QCOMPARE(fx.find<QSlider>("IDC_SLIDER_GREEN").value(), 128);

    runOptions(fx, [](COptionDlg* dlg) {
        QTest::mouseClick(child<QCheckBox>(dlg, "IDC_OPT_CODESTYLE"), Qt::LeftButton);
        clickOk(dlg);
    });
    QCOMPARE(code->text(), QStringLiteral("#ff8000"));
}

// Page Up, Page Down and a click in the channel beside the thumb all move by
// the confirmed page size, and the value display follows.
void TestOptionDlg::pageSizeTwentyPagesByTwenty()
{
    MixerFixture fx("[Color]\nRGB=100\n");
    fx.open();
    runOptions(fx, [](COptionDlg* dlg) {
        child<QLineEdit>(dlg, "IDC_OPT_PAGESIZE")->setText(QStringLiteral("20"));
        clickOk(dlg);
    });
    auto* red = &fx.find<QSlider>("IDC_SLIDER_RED");
    red->setFocus();
    QTest::keyClick(red, Qt::Key_PageUp);
    QCOMPARE(red->value(), 120);
    QCOMPARE(fx.textOf("IDC_EDIT_RED"), QStringLiteral("120"));
    QTest::keyClick(red, Qt::Key_PageDown);
    QTest::keyClick(red, Qt::Key_PageDown);
    QCOMPARE(red->value(), 80);

    QTest::mouseClick(red, Qt::LeftButton, Qt::NoModifier, QPoint(red->width() - 4, red->height() / 2));
    QCOMPARE(red->value(), 100);
    QCOMPARE(fx.textOf("IDC_EDIT_RED"), QStringLiteral("100"));
}

QTEST_MAIN(TestOptionDlg)
#include "tst_optiondlg.moc"
