// The history's file: where it lives, and what is read as no history and
// left as it is until there is something to write.
#include "TestFiles.h"
#include "history/HistoryFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using huemix::HistoryFile;

class TestHistoryFile final : public QObject {
    Q_OBJECT
private slots:
    void livesBesideTheSettings();
    void brokenHistoryFileIsIgnoredAndKept_data();
    void brokenHistoryFileIsIgnoredAndKept();
};

namespace {

// What stands at the history's path.
enum class Target { File, Folder, Pipe };

bool makeTarget(Target target, const QString& path, const QByteArray& bytes)
{
    switch (target) {
    case Target::File:
        return writeFile(path, bytes);
    case Target::Folder:
        return QDir().mkpath(path);
    case Target::Pipe:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    }
    return false;
}

// The type of what is at the path, and for a file what it holds (a pipe is
// never read: it would wait for a writer).
QString describe(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("<missing>");
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("mode %1").arg(info.st_mode & S_IFMT, 0, 8);
    return QString::fromLatin1(readFile(path).toHex());
}

} // namespace

// "<program name>-history.txt" beside the settings file, its folder made
// at the first save.
void TestHistoryFile::livesBesideTheSettings()
{
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("config/huemix.ini"));
    const QString path = HistoryFile::pathBeside(settings, QStringLiteral("huemix"));
    QCOMPARE(path, dir.filePath(QStringLiteral("config/huemix-history.txt")));
    HistoryFile history(path);
    QVERIFY(history.colors().isEmpty());
    QVERIFY(history.add(huemix::Color(0x302010u)));
    QVERIFY(history.save());
    QCOMPARE(readFile(path), QByteArray("#102030\n"));
}

void TestHistoryFile::brokenHistoryFileIsIgnoredAndKept_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("a word") << Target::File << QByteArray("#102030\nblue\n");
    QTest::newRow("binary") << Target::File << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10);
    QTest::newRow("too large") << Target::File << QByteArray(200 * 1024, '#');
    QTest::newRow("a folder") << Target::Folder << QByteArray();
    QTest::newRow("a pipe nobody writes") << Target::Pipe << QByteArray();
}

// Read as no history, and left as it is while there is nothing to write;
// once a colour is added, the file is replaced (a folder or a pipe stays).
// The pipe is not waited on.
void TestHistoryFile::brokenHistoryFileIsIgnoredAndKept()
{
    QFETCH(Target, target);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huemix-history.txt"));
    QVERIFY(makeTarget(target, path, bytes));
    const QString before = describe(path);
    {
        HistoryFile history(path);
        QCOMPARE(history.colors().size(), 0);
        QVERIFY(history.save());
    }
    QCOMPARE(describe(path), before);

    HistoryFile history(path);
    QVERIFY(history.add(huemix::Color(0x605040u)));
    QCOMPARE(history.save(), target == Target::File);
    if (target == Target::File)
        QCOMPARE(readFile(path), QByteArray("#405060\n"));
    else
        QCOMPARE(describe(path), before);
}

QTEST_APPLESS_MAIN(TestHistoryFile)
#include "tst_historyfile.moc"
