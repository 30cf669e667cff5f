#include "palette/CellGeometry.h"

#include <QTest>

class TestCellGeometry final : public QObject {
    Q_OBJECT
private slots:
    void hitTest_data();
    void hitTest();
    void boxes_data();
    void boxes();
    void everyFilledPixelHitsItsOwnCell();
};

void TestCellGeometry::hitTest_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("cell");
    QTest::newRow("cell 0 top left") << QPoint(96, 97) << 0;
    QTest::newRow("cell 0 right outline") << QPoint(106, 107) << 0;
    QTest::newRow("left outline") << QPoint(95, 97) << -1;
    QTest::newRow("top outline") << QPoint(96, 96) << -1;
    QTest::newRow("bottom outline") << QPoint(96, 108) << -1;
    QTest::newRow("gap column") << QPoint(107, 100) << -1;
    QTest::newRow("cell 1 left outline") << QPoint(108, 100) << -1;
    QTest::newRow("cell 1") << QPoint(109, 100) << 1;
    QTest::newRow("row gap 108") << QPoint(100, 108) << -1;
    QTest::newRow("row gap 109") << QPoint(100, 109) << -1;
    QTest::newRow("lower top outline") << QPoint(100, 110) << -1;
    QTest::newRow("cell 20") << QPoint(100, 111) << 20;
    QTest::newRow("cell 19") << QPoint(343, 97) << 19;
    QTest::newRow("cell 39 corner") << QPoint(353, 121) << 39;
    QTest::newRow("right of cell 39") << QPoint(354, 121) << -1;
    QTest::newRow("below cell 39") << QPoint(353, 122) << -1;
    QTest::newRow("negative") << QPoint(-5, -5) << -1;
    QTest::newRow("preview") << QPoint(40, 40) << -1;
}

void TestCellGeometry::hitTest()
{
    QFETCH(QPoint, point);
    QFETCH(int, cell);
    QCOMPARE(huemix::paletteCellAt(point), cell);
}

void TestCellGeometry::boxes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("box");
    QTest::newRow("0") << 0 << QRect(QPoint(95, 96), QPoint(106, 108));
    QTest::newRow("19") << 19 << QRect(QPoint(342, 96), QPoint(353, 108));
    QTest::newRow("20") << 20 << QRect(QPoint(95, 110), QPoint(106, 122));
    QTest::newRow("39") << 39 << QRect(QPoint(342, 110), QPoint(353, 122));
}

void TestCellGeometry::boxes()
{
    QFETCH(int, index);
    QFETCH(QRect, box);
    QCOMPARE(huemix::paletteCellBox(index), box);
}

void TestCellGeometry::everyFilledPixelHitsItsOwnCell()
{
    for (int index = 0; index < huemix::kPaletteCells; ++index) {
        const QRect filled = huemix::paletteCellBox(index).adjusted(1, 1, -1, -1);
        for (int x = filled.left(); x <= filled.right(); ++x) {
            for (int y = filled.top(); y <= filled.bottom(); ++y)
                QCOMPARE(huemix::paletteCellAt(QPoint(x, y)), index);
        }
    }
}

QTEST_GUILESS_MAIN(TestCellGeometry)
#include "tst_cellgeometry.moc"
