// Saving a palette into a folder the user may not write: a file there that the
// user may write is written in place; everything else fails with its message.
// Runs as an unprivileged user, since root writes through any permission bits.
#include "FileSizeLimit.h"
#include "MixerFixture.h"
#include "ModalAnswer.h"
#include "ReadOnlyFolder.h"
#include "TestFiles.h"
#include "dialogkit/FileDialog.h"
#include "palette/PaletteFormat.h"

#include <QPushButton>
#include <QTest>

#include <optional>
#include <unistd.h>

class TestReadOnlyFolder final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void paletteSave_data();
    void paletteSave();
};

namespace {

// Longer than what is saved, so a save in place shows that it truncated.
const QByteArray kOld(4096, 'o');

} // namespace

void TestReadOnlyFolder::initTestCase()
{
    if (geteuid() == 0)
        QSKIP("permissions do not stop root: run through unprivileged.sh");
    initMixerTestCase();
}

void TestReadOnlyFolder::paletteSave_data()
{
    QTest::addColumn<QString>("file"); // writable, none
    QTest::addColumn<int>("sizeLimit");
    QTest::addColumn<QString>("message");
    QTest::newRow("writable file") << "writable" << 0 << QString();
    QTest::newRow("writing fails") << "writable" << 10 << QStringLiteral("ファイルに書き込めません.");
    QTest::newRow("new name") << "none" << 0 << QStringLiteral("ファイルが開けません.");
}

void TestReadOnlyFolder::paletteSave()
{
    QFETCH(QString, file);
    QFETCH(int, sizeLimit);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mine.pa"));
    if (file == QLatin1String("writable"))
        QVERIFY(writeFile(path, kOld, QFile::ReadOwner | QFile::WriteOwner));
    const ReadOnlyFolder readOnly(dir.path());
    QVERIFY(readOnly.done());

    MixerFixture fx;
    fx.open();
    CFileDialog::SetNextAnswer(path);
    QString shown;
    {
        std::optional<FileSizeLimit> limit;
        if (sizeLimit > 0)
            limit.emplace(sizeLimit);
        shown = messageShownBy([&] { fx.find<QPushButton>("IDC_SAVE").click(); });
    }
    QCOMPARE(shown, message);
    if (message.isEmpty())
        QCOMPARE(readFile(path), huemix::formatPaletteFile(huemix::Color(255, 255, 255), fx.dlg().Palette()));
}

QTEST_MAIN(TestReadOnlyFolder)
#include "tst_readonlyfolder.moc"
