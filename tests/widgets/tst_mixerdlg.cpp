#include "MixerFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

class TestMixerDlg final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void firstStartShowsTheDefaults();
};

void TestMixerDlg::initTestCase() { initMixerTestCase(); }

void TestMixerDlg::firstStartShowsTheDefaults()
{
    MixerFixture fx;
    fx.open();
    QCOMPARE(fx.find<QLineEdit>("IDC_EDIT_RED")->text(), QStringLiteral("255"));
    QCOMPARE(fx.find<QLineEdit>("IDC_EDIT_CODE")->text(), QStringLiteral("#FFFFFF"));
    QCOMPARE(fx.dlg().size(), QSize(481, 136));
    QCOMPARE(fx.find<QPushButton>("IDC_COPYSTR")->text(), QStringLiteral("CopyStr >"));
    QVERIFY(fx.find<QRadioButton>("IDC_SELECT1")->isChecked());
    QCOMPARE(fx.dlg().windowTitle(), QStringLiteral("Huemix"));
    QCOMPARE(fx.find<QSlider>("IDC_SLIDER_RED")->pageStep(), 10);
    QCOMPARE(QApplication::focusWidget(), fx.find<QSlider>("IDC_SLIDER_RED"));
    QCOMPARE(fx.pixel(14, 13), 0xFFFFFFu);
    QCOMPARE(fx.pixel(13, 12), 0x000000u);
    QCOMPARE(fx.pixel(96, 97), 0x0000FFu);
}

QTEST_MAIN(TestMixerDlg)
#include "tst_mixerdlg.moc"
