// The history in a folder that cannot be written, as the settings beside it:
// replaced whole or not written at all, never rewritten in place, however
// writable the file itself. Runs as an unprivileged user, since root writes
// through any permission bits.
#include "ReadOnlyFolder.h"
#include "TestFiles.h"
#include "history/HistoryFile.h"

#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using huemix::HistoryFile;

class TestHistoryReadOnly final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void readOnlyFolderIsNotWritten_data();
    void readOnlyFolderIsNotWritten();
};

void TestHistoryReadOnly::initTestCase()
{
    if (geteuid() == 0)
        QSKIP("permissions do not stop root: run through unprivileged.sh");
}

void TestHistoryReadOnly::readOnlyFolderIsNotWritten_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QFile::Permissions>("permissions");
    QTest::newRow("a file it may write") << QByteArray("#000001\n#000002\n") << (QFile::ReadOwner | QFile::WriteOwner);
    QTest::newRow("a file it may only read") << QByteArray("#000001\n") << QFile::Permissions(QFile::ReadOwner);
    QTest::newRow("no file yet") << QByteArray() << QFile::Permissions();
}

void TestHistoryReadOnly::readOnlyFolderIsNotWritten()
{
    QFETCH(QByteArray, old);
    QFETCH(QFile::Permissions, permissions);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huemix-history.txt"));
    if (!old.isEmpty())
        QVERIFY(writeFile(path, old, permissions));
    const QStringList before = folderEntries(dir.path());
    const ReadOnlyFolder readOnly(dir.path());
    QVERIFY(readOnly.done());

    HistoryFile history(path);
    QVERIFY(history.add(huemix::Color(0x302010u)));
    QVERIFY(!history.save());
    QCOMPARE(readFile(path), old);
    QCOMPARE(folderEntries(dir.path()), before);
    // Shown all the same, for the rest of the run.
    QCOMPARE(history.colors().first(), huemix::Color(0x302010u));
}

QTEST_GUILESS_MAIN(TestHistoryReadOnly)
#include "tst_historyreadonly.moc"
