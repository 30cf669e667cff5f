#include "picker/FrozenScreenWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

// The full-screen picture's window as the Wayland picker keeps it from pick
// to pick: asked to go, it draws nothing more and hides only once Qt has
// delivered its update requests (then no frame of it is on the way to the
// compositor), says so once, and takes the next pick's picture; a close
// request of the desktop's leaves it to the pick to end.
class TestFrozenWindow final : public QObject {
    Q_OBJECT
private slots:
    void goesOnceNoFrameIsOnTheWay();
    void servesTheNextPick();
    void closeRequestIsThePicksToAnswer();
};

namespace {

QImage pictureOf(QScreen* screen, QRgb colour)
{
    QImage picture(screen->geometry().size() * screen->devicePixelRatio(), QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

class PaintCount final : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void TestFrozenWindow::goesOnceNoFrameIsOnTheWay()
{
    QWidget owner;
    QScreen* screen = QGuiApplication::primaryScreen();
    FrozenScreenWindow window(&owner, screen, pictureOf(screen, qRgb(10, 20, 30)));
    window.showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PaintCount paints;
    window.installEventFilter(&paints);
    QSignalSpy down(&window, &FrozenScreenWindow::down);

    window.takeDown();
    window.update();
    QVERIFY(window.isVisible());
    QVERIFY(down.wait());
    QVERIFY(!window.isVisible());
    QCOMPARE(paints.count, 0);
    QVERIFY(window.picture().isNull());
    QTest::qWait(100);
    QCOMPARE(down.count(), 1);
}

void TestFrozenWindow::servesTheNextPick()
{
    QWidget owner;
    QScreen* screen = QGuiApplication::primaryScreen();
    FrozenScreenWindow window(&owner, screen, pictureOf(screen, qRgb(10, 20, 30)));
    QSignalSpy down(&window, &FrozenScreenWindow::down);
    window.showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.takeDown();
    QVERIFY(down.wait());

    PaintCount paints;
    window.installEventFilter(&paints);
    window.setPicture(screen, pictureOf(screen, qRgb(200, 100, 50)));
    window.showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.picture().pixel(0, 0), qRgb(200, 100, 50));
    QCOMPARE(window.geometry(), screen->geometry());
    QTRY_VERIFY(paints.count > 0);
    window.takeDown();
    QVERIFY(down.wait());
    QCOMPARE(down.count(), 2);
    QVERIFY(!window.isVisible());
}

void TestFrozenWindow::closeRequestIsThePicksToAnswer()
{
    QWidget owner;
    QScreen* screen = QGuiApplication::primaryScreen();
    FrozenScreenWindow window(&owner, screen, pictureOf(screen, qRgb(10, 20, 30)));
    window.showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy closeRequested(&window, &FrozenScreenWindow::closeRequested);
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QCOMPARE(closeRequested.count(), 1);
}

QTEST_MAIN(TestFrozenWindow)
#include "tst_frozenwindow.moc"
