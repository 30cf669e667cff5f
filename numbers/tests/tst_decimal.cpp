#include "numbers/NumberText.h"

#include <QTest>

#include <climits>

class DecimalTest final : public QObject {
    Q_OBJECT
private slots:
    void reading_data();
    void reading();
};

void DecimalTest::reading_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("min");
    QTest::addColumn<qint64>("max");
    QTest::addColumn<qint64>("expected");

    const qint64 lo = INT_MIN;
    const qint64 hi = INT_MAX;
    QTest::newRow("digits then junk") << QByteArray("12abc") << lo << hi << qint64(12);
    QTest::newRow("minus") << QByteArray("-7") << lo << hi << qint64(-7);
    QTest::newRow("plus") << QByteArray("+7") << lo << hi << qint64(7);
    QTest::newRow("blank is not skipped") << QByteArray(" 7") << lo << hi << qint64(0);
    QTest::newRow("sign only") << QByteArray("-") << lo << hi << qint64(0);
    QTest::newRow("double sign") << QByteArray("--1") << lo << hi << qint64(0);
    QTest::newRow("empty") << QByteArray() << lo << hi << qint64(0);
    QTest::newRow("at max") << QByteArray("2147483647") << lo << hi << hi;
    QTest::newRow("past max") << QByteArray("2147483648") << lo << hi << hi;
    QTest::newRow("at min") << QByteArray("-2147483648") << lo << hi << lo;
    QTest::newRow("past min") << QByteArray("-2147483649") << lo << hi << lo;
    QTest::newRow("huge") << QByteArray(400, '9') << lo << hi << hi;
    QTest::newRow("huge negative") << "-" + QByteArray(400, '9') << lo << hi << lo;
    QTest::newRow("unsigned range") << QByteArray("4294967295") << lo << qint64(4294967296) << qint64(4294967295);
    QTest::newRow("leading zeros") << QByteArray("0000000000000000000000012") << lo << hi << qint64(12);
}

void DecimalTest::reading()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, min);
    QFETCH(qint64, max);
    QFETCH(qint64, expected);
    QCOMPARE(huemix::readClampedDecimal(text, min, max), expected);
}

QTEST_APPLESS_MAIN(DecimalTest)
#include "tst_decimal.moc"
