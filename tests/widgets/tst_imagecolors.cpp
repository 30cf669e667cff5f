// The colours of an image on the real main dialog: from the context menu and
// dropped on a row of the palette, the dialog's choices of cells and order,
// one undo step; an image that cannot be read says so and changes nothing;
// dropped beside the palette, an image is not taken.

#include "MixerFixture.h"
#include "ModalAnswer.h"
#include "TestFiles.h"
#include "app/ImagePaletteDlg.h"
#include "dialogkit/FileDialog.h"
#include "making/ImagePalette.h"
#include "palette/CellGeometry.h"
#include "widgets/PaletteWidget.h"

#include <QBuffer>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QRadioButton>
#include <QTest>
#include <QUrl>

#include <memory>

class TestImageColors final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fromTheMenu_data();
    void fromTheMenu();
    void unreadableImages_data();
    void unreadableImages();
    void droppedOnARow_data();
    void droppedOnARow();
    void cancelChangesNothing();
    void theDialogListsEveryImageFormat();
};

namespace {

// Four bands of colour, the widest first; a little noise keeps k-means honest.
QImage bands()
{
    QImage image(64, 48, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 28, 48, QColor(200, 30, 40));
    painter.fillRect(28, 0, 18, 48, QColor(20, 40, 160));
    painter.fillRect(46, 0, 12, 48, QColor(240, 230, 90));
    painter.fillRect(58, 0, 6, 48, QColor(10, 10, 10));
    painter.end();
    for (int y = 0; y < 48; y += 7)
        image.setPixel(y, y, qRgb(128, 128, 128));
    return image;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// PNG's chunk check: CRC-32 of the type and data (ISO 3309, as zlib's).
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The bands as PNG, JPEG, BMP and WebP; a PNG and a WebP cut short; a PNG
// header claiming a picture of 200 000 x 200 000 pixels; text named .png.
bool makeImages(const QTemporaryDir& dir)
{
    const QByteArray png = encoded(bands(), "PNG");
    const QByteArray webp = encoded(bands(), "WEBP");
    QByteArray bomb = encoded(QImage(1, 1, QImage::Format_RGB32), "PNG");
    // IHDR's width and height, big-endian, after the signature and chunk header.
    const char huge[] = {0x00, 0x03, 0x0D, 0x40};
    bomb.replace(16, 4, QByteArray(huge, 4));
    bomb.replace(20, 4, QByteArray(huge, 4));
    const quint32 check = crc32(bomb.mid(12, 17));
    const char checkBytes[] = {char(check >> 24), char(check >> 16), char(check >> 8), char(check)};
    bomb.replace(29, 4, QByteArray(checkBytes, 4));
    return writeFile(dir.filePath(QStringLiteral("bands.png")), png)
           && writeFile(dir.filePath(QStringLiteral("bands.jpg")), encoded(bands(), "JPEG"))
           && writeFile(dir.filePath(QStringLiteral("bands.bmp")), encoded(bands(), "BMP")) && !webp.isEmpty()
           && writeFile(dir.filePath(QStringLiteral("bands.webp")), webp)
           && writeFile(dir.filePath(QStringLiteral("cut.png")), png.left(png.size() / 2))
           && writeFile(dir.filePath(QStringLiteral("cut.webp")), webp.left(webp.size() - 10))
           && writeFile(dir.filePath(QStringLiteral("bomb.png")), bomb)
           && writeFile(dir.filePath(QStringLiteral("text.png")), "no picture here\n");
}

// Cell i holds (i, 2i, 3i), cell 5 named.
QByteArray settings()
{
    QByteArray text = "[Color]\nRGB=1193046";
    for (int i = 0; i < 40; ++i)
        text += "\nPalette" + QByteArray::number(100 + i).mid(1) + "="
                + QByteArray::number(COLORREF(i, 2 * i, 3 * i).packed());
    return text + "\n[PaletteNames]\nPalette05=Mine\n";
}

struct Snapshot {
    huemix::PaletteCells cells;
    huemix::PaletteNames names;
};
Snapshot snapshotOf(MixerFixture& fx) { return {fx.dlg().Palette(), fx.dlg().PaletteNames()}; }

// Colours from an image… by Shift+F10 and its letter.
void chooseFromMenu(MixerFixture&)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_I);
}

// Answers the dialog by its letters, as the keyboard does, then Enter.
void answerChoice(CImagePaletteDlg* dialog, bool row, bool byShare)
{
    QTRY_VERIFY(dialog->isActiveWindow());
    // A mnemonic clicks its button a moment after the key.
    QTest::keyClick(QApplication::focusWidget(), row ? Qt::Key_R : Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(dialog->findChild<QRadioButton*>(QStringLiteral("IDC_IMAGE_ROW"))->isChecked(), row);
    QTest::keyClick(QApplication::focusWidget(), byShare ? Qt::Key_S : Qt::Key_L, Qt::AltModifier);
    QTRY_COMPARE(dialog->findChild<QRadioButton*>(QStringLiteral("IDC_IMAGE_BYSHARE"))->isChecked(), byShare);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// The palette after the image's colours came in from cell first on.
void compareFilled(const Snapshot& before, const Snapshot& after, const huemix::ImagePalette& image, int first)
{
    QVERIFY(image.error.isEmpty());
    QVERIFY(!image.colors.empty());
    for (int i = 0; i < 40; ++i) {
        const int at = i - first;
        if (at >= 0 && at < static_cast<int>(image.colors.size())) {
            QCOMPARE(after.cells[i], image.colors[at].color);
            QCOMPARE(after.names[i], image.colors[at].name);
        } else {
            QCOMPARE(after.cells[i], before.cells[i]);
            QCOMPARE(after.names[i], before.names[i]);
        }
    }
}

std::unique_ptr<QMimeData> fileDrag(const QString& path)
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls({QUrl::fromLocalFile(path)});
    return data;
}

} // namespace

void TestImageColors::initTestCase() { initMixerTestCase(); }

void TestImageColors::fromTheMenu_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("row");
    QTest::addColumn<bool>("byShare");
    QTest::addColumn<int>("cell");
    QTest::newRow("PNG, all cells by lightness") << "bands.png" << false << false << 25;
    QTest::newRow("PNG, the second row by share") << "bands.png" << true << true << 25;
    QTest::newRow("JPEG, the first row by lightness") << "bands.jpg" << true << false << 3;
    QTest::newRow("BMP, all cells by share") << "bands.bmp" << false << true << 3;
    QTest::newRow("WebP, the second row by share") << "bands.webp" << true << true << 30;
}

// The menu's cell gives the row; the image's colours fill it with their
// shares as names, and one Undo brings the palette back.
void TestImageColors::fromTheMenu()
{
    QFETCH(QString, file);
    QFETCH(bool, row);
    QFETCH(bool, byShare);
    QFETCH(int, cell);
    QTemporaryDir dir;
    QVERIFY(makeImages(dir));
    const QString path = dir.filePath(file);
    MixerFixture fx(settings());
    fx.open();
    const Snapshot before = snapshotOf(fx);
    focusPaletteCell(fx, cell);
    CFileDialog::SetNextAnswer(path);

    answerModal<CImagePaletteDlg>([&] { chooseFromMenu(fx); },
                                  [&](CImagePaletteDlg* dialog) { answerChoice(dialog, row, byShare); });

    const huemix::ImagePalette expected = huemix::paletteOfImageFile(
        path, row ? 20 : 40, byShare ? huemix::PaletteOrder::Share : huemix::PaletteOrder::Lightness);
    compareFilled(before, snapshotOf(fx), expected, row ? cell / 20 * 20 : 0);
    // The red band is the largest share, black the darkest.
    const huemix::Color first = expected.colors.front().color;
    if (byShare)
        QVERIFY2(first.red() > 150 && first.green() < 80, qPrintable(QString::number(first.packed(), 16)));
    else
        QVERIFY2(first.red() < 40 && first.blue() < 40, qPrintable(QString::number(first.packed(), 16)));
    fx.dlg().OnUndo();
    QCOMPARE(fx.dlg().Palette(), before.cells);
    QCOMPARE(fx.dlg().PaletteNames(), before.names);
}

void TestImageColors::unreadableImages_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<QString>("message");
    const QString cut = QStringLiteral("The image file is cut short.");
    const QString bomb = QStringLiteral("The image has 40000.0 megapixels; at most 100.0 megapixels are read.");
    QTest::newRow("cut short, from the menu") << "cut.png" << false << cut;
    QTest::newRow("cut short, dropped") << "cut.png" << true << cut;
    QTest::newRow("WebP cut short, dropped") << "cut.webp" << true << cut;
    QTest::newRow("a bomb, from the menu") << "bomb.png" << false << bomb;
    QTest::newRow("a bomb, dropped") << "bomb.png" << true << bomb;
    QTest::newRow("text named .png, from the menu") << "text.png" << false << "This file is no image that can be read.";
}

// The loading's own message, before any question; the palette as it was.
void TestImageColors::unreadableImages()
{
    QFETCH(QString, file);
    QFETCH(bool, dropped);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(makeImages(dir));
    const QString path = dir.filePath(file);
    MixerFixture fx(settings());
    fx.open();
    const Snapshot before = snapshotOf(fx);
    QString shown;
    if (dropped) {
        const QPoint at = fx.find<PaletteWidget>("PaletteArea").geometry().center();
        const std::unique_ptr<QMimeData> data = fileDrag(path);
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(&fx.dlg(), &enter);
        QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(&fx.dlg(), &drop);
        QVERIFY(drop.isAccepted());
        shown = messageShownBy([] { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); });
    } else {
        focusPaletteCell(fx, 0);
        CFileDialog::SetNextAnswer(path);
        shown = messageShownBy([&] { chooseFromMenu(fx); });
    }
    QCOMPARE(shown.left(message.size()), message);
    QCOMPARE(fx.dlg().Palette(), before.cells);
    QCOMPARE(fx.dlg().PaletteNames(), before.names);
}

void TestImageColors::droppedOnARow_data()
{
    QTest::addColumn<QString>("where"); // "cell N", or a control's name
    QTest::addColumn<int>("row");       // -1: not taken
    QTest::newRow("on cell 3") << "cell 3" << 0;
    QTest::newRow("on cell 31") << "cell 31" << 1;
    QTest::newRow("beside the palette, on the preview") << "PreviewArea" << -1;
    QTest::newRow("on a trackbar") << "IDC_SLIDER_RED" << -1;
}

// On a cell: that row, after the dialog; elsewhere the drag is refused at
// once and nothing changes, as for any file that is no palette.
void TestImageColors::droppedOnARow()
{
    QFETCH(QString, where);
    QFETCH(int, row);
    QTemporaryDir dir;
    QVERIFY(makeImages(dir));
    const QString path = dir.filePath(QStringLiteral("bands.png"));
    MixerFixture fx(settings());
    fx.open();
    const Snapshot before = snapshotOf(fx);
    auto& palette = fx.find<PaletteWidget>("PaletteArea");
    const QPoint at = where.startsWith(QLatin1String("cell "))
                          ? palette.mapTo(&fx.dlg(), palette.cellBox(where.mid(5).toInt()).center())
                          : fx.find<QWidget>(qPrintable(where)).geometry().center();
    const std::unique_ptr<QMimeData> data = fileDrag(path);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&fx.dlg(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&fx.dlg(), &move);
    QCOMPARE(move.isAccepted(), row >= 0);
    if (row < 0) {
        QCOMPARE(snapshotOf(fx).cells, before.cells);
        return;
    }
    QCOMPARE(move.dropAction(), Qt::CopyAction);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&fx.dlg(), &drop);
    QVERIFY(drop.isAccepted());

    answerModal<CImagePaletteDlg>([] { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); },
                                  [&](CImagePaletteDlg* dialog) { answerChoice(dialog, true, false); });

    compareFilled(before, snapshotOf(fx), huemix::paletteOfImageFile(path, 20, huemix::PaletteOrder::Lightness),
                  row * 20);
}

void TestImageColors::cancelChangesNothing()
{
    QTemporaryDir dir;
    QVERIFY(makeImages(dir));
    MixerFixture fx(settings());
    fx.open();
    const Snapshot before = snapshotOf(fx);
    focusPaletteCell(fx, 0);
    CFileDialog::SetNextAnswer(dir.filePath(QStringLiteral("bands.png")));
    answerModal<CImagePaletteDlg>([&] { chooseFromMenu(fx); },
                                  [](CImagePaletteDlg* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    QCOMPARE(fx.dlg().Palette(), before.cells);
    QCOMPARE(fx.dlg().PaletteNames(), before.names);
}

// The file dialog's one type of images holds every format Qt's plugins
// read, WebP among them.
void TestImageColors::theDialogListsEveryImageFormat()
{
    MixerFixture fx(settings());
    fx.open();
    focusPaletteCell(fx, 0);
    QStringList filters;
    answerModal<QFileDialog>([&] { chooseFromMenu(fx); },
                             [&filters](QFileDialog* dialog) {
                                 filters = dialog->nameFilters();
                                 dismiss(dialog);
                             });
    QVERIFY(!filters.isEmpty());
    for (const char* pattern : {"*.png", "*.jpg", "*.jpeg", "*.gif", "*.bmp", "*.webp"})
        QVERIFY2(filters.front().contains(QLatin1String(pattern)), qPrintable(filters.front()));
}

QTEST_MAIN(TestImageColors)
#include "tst_imagecolors.moc"
