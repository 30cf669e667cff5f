#include "TestFiles.h"
#include "settings/EscapedText.h"
#include "settings/ProfileStore.h"

#include <QTemporaryDir>
#include <QTest>

class TestEscapedText final : public QObject {
    Q_OBJECT
private slots:
    void writesAndReadsBack_data();
    void writesAndReadsBack();
    void readsHandEditedValues_data();
    void readsHandEditedValues();
};

void TestEscapedText::writesAndReadsBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("plain") << QStringLiteral("Brand blue") << QByteArray("k=Brand blue");
    QTest::newRow("Unicode as itself") << QStringLiteral("\u65e5\u672c \U0001F3A8 \u00e9")
                                       << QByteArray("k=\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\xA8 \xC3\xA9");
    QTest::newRow("quotes") << QStringLiteral("\"a\" 'b'") << QByteArray("k=\\\"a\\\" 'b'");
    QTest::newRow("backslash") << QStringLiteral("a\\nb\\") << QByteArray("k=a\\\\nb\\\\");
    QTest::newRow("line breaks") << QStringLiteral("one\ntwo\r\nthree") << QByteArray("k=one\\ntwo\\r\\nthree");
    QTest::newRow("tab and controls") << QStringLiteral("a\tb\u0001c\u007f\u0085")
                                      << QByteArray("k=a\\tb\\u0001c\\u007f\\u0085");
    QTest::newRow("lone surrogates") << QString(QChar(0xD800)) + u'x' + QChar(0xDC01)
                                     << QByteArray("k=\\ud800x\\udc01");
    QTest::newRow("blanks at the ends") << QStringLiteral("  spaced  ") << QByteArray("k=\"  spaced  \"");
    QTest::newRow("an INI line") << QStringLiteral("[Color]\nRGB=0") << QByteArray("k=[Color]\\nRGB=0");
    QTest::newRow("comment-like") << QStringLiteral("; not a comment") << QByteArray("k=; not a comment");
    QTest::newRow("byte order mark first") << QStringLiteral("\ufeffx") << QByteArray("k=\xEF\xBB\xBFx");
    QTest::newRow("255 characters") << QString(255, u'\u00fc')
                                    << QByteArray("k=" + QByteArray("\xC3\xBC").repeated(255));
}

// Through the settings file as the program writes it, and back on the next start.
void TestEscapedText::writesAndReadsBack()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, line);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huemix.ini"));
    {
        huemix::ProfileStore store(path);
        QVERIFY(
            store.WriteProfileString(QStringLiteral("Names"), QStringLiteral("k"), huemix::escapeSettingText(text)));
    }
    const QByteArray bytes = readFile(path);
    QVERIFY2(bytes.split('\n').contains(line), bytes.constData());
    huemix::ProfileStore reopened(path);
    const QString value = reopened.GetProfileString(QStringLiteral("Names"), QStringLiteral("k"), QString());
    QCOMPARE(huemix::unescapeSettingText(value), text);
}

void TestEscapedText::readsHandEditedValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("lone backslash at the end") << QStringLiteral("a\\") << QStringLiteral("a\\");
    QTest::newRow("unknown escape") << QStringLiteral("C:\\path") << QStringLiteral("C:\\path");
    QTest::newRow("short code") << QStringLiteral("\\u12") << QStringLiteral("\\u12");
    QTest::newRow("not hex") << QStringLiteral("\\u12g4") << QStringLiteral("\\u12g4");
    QTest::newRow("signed code") << QStringLiteral("\\u+123") << QStringLiteral("\\u+123");
    QTest::newRow("code then text") << QStringLiteral("\\u00e9t\\u00E9") << QStringLiteral("\u00e9t\u00e9");
    QTest::newRow("escaped backslash before n") << QStringLiteral("\\\\n") << QStringLiteral("\\n");
}

void TestEscapedText::readsHandEditedValues()
{
    QFETCH(QString, value);
    QFETCH(QString, text);
    QCOMPARE(huemix::unescapeSettingText(value), text);
}

QTEST_GUILESS_MAIN(TestEscapedText)
#include "tst_escapedtext.moc"
