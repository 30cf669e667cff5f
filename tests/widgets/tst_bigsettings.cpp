// A settings file of several megabytes: Huemix reads its keys from it and
// writes them back without losing any other line.
#include "BigSettings.h"
#include "MixerFixture.h"

#include <QLineEdit>
#include <QTest>

class TestBigSettings final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void keepsEveryOtherLine();
};

void TestBigSettings::initTestCase() { initMixerTestCase(); }

void TestBigSettings::keepsEveryOtherLine()
{
    const QByteArray original = bigSettingsFile();
    QVERIFY(original.size() > 3'000'000);
    MixerFixture fx(original);
    fx.open();
    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), QStringLiteral("#ff0000"));
    fx.clickExit();
    QVERIFY(!fx.dlg().isVisible());

    const QByteArray saved = fx.settingsBytes();
    QVERIFY(saved.size() > original.size());
    const QList<QByteArray> savedLines = saved.split('\n');
    qsizetype at = 0;
    // Every original line is still there, in its order.
    for (const QByteArray& line : original.split('\n')) {
        at = savedLines.indexOf(line, at);
        QVERIFY2(at >= 0, line.constData());
    }
    QCOMPARE(fx.storedValue(QStringLiteral("Color"), QStringLiteral("Palette39")), QStringLiteral("16770276"));
    QCOMPARE(fx.storedValue(QStringLiteral("Other2999"), QStringLiteral("Key39")),
             QStringLiteral("value of some length 116961"));
}

QTEST_MAIN(TestBigSettings)
#include "tst_bigsettings.moc"
