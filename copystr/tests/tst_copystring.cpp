#include "copystr/CopyString.h"

#include <QTest>

class TestCopyString final : public QObject {
    Q_OBJECT
private slots:
    void expands_data();
    void expands();
    void keepsLongTemplatesWhole();
    void selection_data();
    void selection();
};

void TestCopyString::expands_data()
{
    QTest::addColumn<QByteArray>("tmpl");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QByteArray>("expected");

    const struct {
        const char* tmpl;
        const char* expected;
    } orange[] = {
        {"#%r%g%b", "#ff800a"},
        {"<font color=#%r%g%b>", "<font color=#ff800a>"},
        {"<font color=#%r%g%b></font>", "<font color=#ff800a></font>"},
        {"RGB($r, $g, $b)", "RGB(255, 128, 10)"},
        {"RGB(0x%r, 0x%g, 0x%b)", "RGB(0xff, 0x80, 0x0a)"},
        {"#%R%G%B", "#FF800A"},
        {"$R/$G/$B", "255/128/10"},
        {"%R%r$r$R", "FFff255255"},
        {"%%r", "%ff"},
        {"$$g", "$128"},
        {"%rr", "ffr"},
        {"50% off", "50% off"},
        {"100%", "100%"},
        {"%x$", "%x$"},
        {"%", "%"},
        {"$", "$"},
        {"", ""},
        {"%1$2%%", "%1$2%%"},
    };
    for (const auto& row : orange)
        QTest::newRow(row.tmpl[0] ? row.tmpl : "empty")
            << QByteArray(row.tmpl) << 255 << 128 << 10 << QByteArray(row.expected);

    QTest::newRow("black hex keeps two digits") << QByteArray("#%r%g%b") << 0 << 0 << 0 << QByteArray("#000000");
    QTest::newRow("black decimal has no zeros")
        << QByteArray("RGB($r, $g, $b)") << 0 << 0 << 0 << QByteArray("RGB(0, 0, 0)");
    QTest::newRow("black 0x") << QByteArray("RGB(0x%r, 0x%g, 0x%b)") << 0 << 0 << 0
                              << QByteArray("RGB(0x00, 0x00, 0x00)");
    QTest::newRow("help example") << QByteArray("<font color=#%r%g%b>") << 170 << 187 << 204
                                  << QByteArray("<font color=#aabbcc>");
    QTest::newRow("help example upper") << QByteArray("#%R%G%B") << 170 << 187 << 204 << QByteArray("#AABBCC");
    QTest::newRow("japanese passes byte for byte")
        << QByteArray("色は%r%g%b、赤$rです") << 255 << 128 << 10 << QByteArray("色はff800a、赤255です");
}

void TestCopyString::expands()
{
    QFETCH(QByteArray, tmpl);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QByteArray, expected);
    // The bytes as written: the expansion keeps UTF-8 text byte for byte.
    QCOMPARE(huemix::expandCopyString(QString::fromUtf8(tmpl), huemix::Color(red, green, blue)).toUtf8(), expected);
}

void TestCopyString::keepsLongTemplatesWhole()
{
    // Far beyond the old 255-byte buffer, and growing with every decimal token.
    const QString tmpl = QStringLiteral("$r,").repeated(1000);
    const QString expanded = huemix::expandCopyString(tmpl, huemix::Color(255, 0, 0));
    QCOMPARE(expanded, QStringLiteral("255,").repeated(1000));
}

void TestCopyString::selection_data()
{
    QTest::addColumn<int>("stringSelect");
    QTest::addColumn<int>("index");
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("last") << 4 << 4;
    QTest::newRow("none checked") << -1 << 0;
    QTest::newRow("out of range") << 7 << 0;
}

void TestCopyString::selection()
{
    QFETCH(int, stringSelect);
    QFETCH(int, index);
    QCOMPARE(huemix::selectedTemplateIndex(stringSelect), index);
}

QTEST_GUILESS_MAIN(TestCopyString)
#include "tst_copystring.moc"
