// Runs on X11 (tests/e2e/clipboard-refused.sh starts the server): there the
// clipboard really can be refused, which the offscreen platform never does.
#include "MixerFixture.h"
#include "ModalAnswer.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>

class TestClipboardX11 final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void refusedClipboardIsReportedThenFreedClipboardCopies();
};

namespace {

// What another program reads from the CLIPBOARD selection. Blocks without
// handling our own events, so only for a selection someone else owns.
QString otherProgramReads()
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    if (!xclip.waitForFinished(3000))
        return QString();
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

// xclip takes the selection (stamped with the server's time now) and keeps
// serving it in the background until someone takes it over.
bool otherProgramTakes(const QString& text)
{
    QTemporaryFile file;
    if (!file.open())
        return false;
    file.write(text.toUtf8());
    file.flush();
    if (QProcess::execute(QStringLiteral("xclip"), {QStringLiteral("-i"), QStringLiteral("-selection"),
                                                    QStringLiteral("clipboard"), file.fileName()})
        != 0)
        return false;
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        if (otherProgramReads() == text)
            return true;
    }
    return false;
}

} // namespace

void TestClipboardX11::initTestCase()
{
    initMixerTestCase();
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

// X refuses a takeover stamped earlier than the selection's last change: the
// other program took it after the last event the dialog handled, and Copy is
// run before any newer event arrives. The message comes, the template is not
// even read, the other program keeps the clipboard. Once the dialog has
// caught up with its events, the next Copy takes it.
void TestClipboardX11::refusedClipboardIsReportedThenFreedClipboardCopies()
{
    MixerFixture fx("[Color]\nRGB=688383\n");
    fx.dlg().Create();
    QVERIFY(QTest::qWaitForWindowExposed(&fx.dlg()));
    QCoreApplication::processEvents();
    auto* edit = &fx.find<QLineEdit>("IDC_COPYFORMAT1");

    QVERIFY(otherProgramTakes(QStringLiteral("held elsewhere")));
    edit->setText(QStringLiteral("$r"));
    const QString message = messageShownBy([&fx] { fx.dlg().OnCopy(); });

    QCOMPARE(message, QStringLiteral("Can't open clipboard"));
    QCOMPARE(fx.dlg().CopyFormat(0), QStringLiteral("#%r%g%b"));
    QCOMPARE(otherProgramReads(), QStringLiteral("held elsewhere"));

    QTRY_VERIFY(QGuiApplication::clipboard()->text() == QStringLiteral("held elsewhere"));
    fx.dlg().OnCopy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("255"));
    QVERIFY(QGuiApplication::clipboard()->ownsClipboard());
}

QTEST_MAIN(TestClipboardX11)
#include "tst_clipboardx11.moc"
