// The history's file: where it lives, what is read as no history and left as
// it is until there is something to write, two runs writing it in turn, the
// write soon after each addition, and a failed write logged with its reason.
#include "FileSizeLimit.h"
#include "TestFiles.h"
#include "history/HistoryFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <sys/stat.h>

using huemix::HistoryFile;

class TestHistoryFile final : public QObject {
    Q_OBJECT
private slots:
    void livesBesideTheSettings();
    void brokenHistoryFileIsIgnoredAndKept_data();
    void brokenHistoryFileIsIgnoredAndKept();
    void twoRunsKeepEachOthersColors_data();
    void twoRunsKeepEachOthersColors();
    void writtenSoonAfterAnAddition_data();
    void writtenSoonAfterAnAddition();
    void failedWriteIsLoggedWithItsReason_data();
    void failedWriteIsLoggedWithItsReason();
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

// The history's path in the folder, the file made with these bytes unless
// there are none.
QString historyIn(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("huemix-history.txt"));
    if (!bytes.isEmpty() && !writeFile(path, bytes))
        return QString();
    return path;
}

huemix::Color colorOf(const QString& digits) { return huemix::Color(huemix::colorOfHexDigits(digits).value()); }

// Words split at spaces: "a+102030 a!".
QStringList words(const char* text) { return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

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
    QTest::addColumn<int>("read");
    QTest::addColumn<QByteArray>("written");
    // The good lines are kept, the bad one goes at the next write.
    QTest::newRow("a word") << Target::File << QByteArray("#102030\nblue\n") << 1 << QByteArray("#405060\n#102030\n");
    QTest::newRow("binary") << Target::File << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << 0 << QByteArray("#405060\n");
    QTest::newRow("no line a colour") << Target::File << QByteArray("red\ngreen\n") << 0 << QByteArray("#405060\n");
    QTest::newRow("too large") << Target::File << QByteArray(200 * 1024, '#') << 0 << QByteArray("#405060\n");
    QTest::newRow("a folder") << Target::Folder << QByteArray() << 0 << QByteArray();
    QTest::newRow("a pipe nobody writes") << Target::Pipe << QByteArray() << 0 << QByteArray();
}

// Left as it is while there is nothing to write; once a colour is added,
// the file is replaced (a folder or a pipe stays), with the good lines of a
// damaged history under the new colour. The pipe is not waited on.
void TestHistoryFile::brokenHistoryFileIsIgnoredAndKept()
{
    QFETCH(Target, target);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huemix-history.txt"));
    QVERIFY(makeTarget(target, path, bytes));
    const QString before = describe(path);
    QFETCH(int, read);
    QFETCH(QByteArray, written);
    {
        HistoryFile history(path);
        QCOMPARE(history.colors().size(), read);
        QVERIFY(history.save());
    }
    QCOMPARE(describe(path), before);

    HistoryFile history(path);
    QVERIFY(history.add(huemix::Color(0x605040u)));
    QCOMPARE(history.save(), target == Target::File);
    if (target == Target::File)
        QCOMPARE(readFile(path), written);
    else
        QCOMPARE(describe(path), before);
}

// Two runs of the program, a and b, on one file: "a+102030" a colour made
// current in a, "a?" a reading its history, "a!" a writing it (at exit or
// after an addition), "rm" the user removing the file. After each write the file holds that run's colours
// on top of the file's, and that run shows what it wrote.
void TestHistoryFile::twoRunsKeepEachOthersColors_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("shownAnew"); // the runs told that the file had changed
    QTest::newRow("the first to exit kept")
        << QByteArray() << words("a+102030 b+405060 a! b!") << QByteArray("#405060\n#102030\n") << QStringLiteral("b");
    QTest::newRow("the last to exit on top")
        << QByteArray() << words("a+102030 b+405060 b! a!") << QByteArray("#102030\n#405060\n") << QStringLiteral("a");
    QTest::newRow("written between additions")
        << QByteArray("#000001\n") << words("a? b? a+102030 a! b+405060 b! a+708090 a!")
        << QByteArray("#708090\n#405060\n#102030\n#000001\n") << QStringLiteral("ba");
    QTest::newRow("no repeat in a row where they meet")
        << QByteArray() << words("a+102030 b+102030 a! b!") << QByteArray("#102030\n") << QString();
    QTest::newRow("a run that added nothing writes nothing")
        << QByteArray("#000001\r\n") << words("a? b+405060 b! a!") << QByteArray("#405060\n#000001\n") << QString();
    QTest::newRow("a damaged line of the other run's file dropped")
        << QByteArray("#000001\n#00\n#000002\n") << words("a+102030 a!") << QByteArray("#102030\n#000001\n#000002\n")
        << QString();
    QTest::newRow("a file removed meanwhile")
        << QByteArray("#000001\n") << words("a? rm a+102030 a!") << QByteArray("#102030\n") << QStringLiteral("a");
}

void TestHistoryFile::twoRunsKeepEachOthersColors()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, after);
    QFETCH(QString, shownAnew);
    QTemporaryDir dir;
    const QString path = historyIn(dir, before);
    QVERIFY(!path.isEmpty());
    HistoryFile a(path);
    HistoryFile b(path);
    QString told;
    QString adding; // the runs with additions not yet written
    QObject::connect(&a, &HistoryFile::colorsChanged, [&] { told += QLatin1Char('a'); });
    QObject::connect(&b, &HistoryFile::colorsChanged, [&] { told += QLatin1Char('b'); });
    for (const QString& step : steps) {
        if (step == QLatin1String("rm")) {
            QVERIFY(QFile::remove(path));
            continue;
        }
        HistoryFile& run = step.startsWith(QLatin1Char('a')) ? a : b;
        if (step.at(1) == QLatin1Char('+')) {
            QVERIFY(run.add(colorOf(step.mid(2))));
            adding += step.at(0);
        } else if (step.at(1) == QLatin1Char('?')) {
            run.colors();
        } else {
            QVERIFY(run.save());
            if (!adding.contains(step.at(0)))
                continue;
            adding.remove(step.at(0));
            QByteArray shown;
            for (const huemix::Color color : run.colors())
                shown += huemix::formatColorCode(color, huemix::CodeStyle::Lower).toLatin1() + '\n';
            QCOMPARE(shown, readFile(path));
        }
    }
    QCOMPARE(readFile(path), after);
    QCOMPARE(told, shownAnew);
}

// The additions of the next moments written together, within a second of
// the first, without a call to save(): a kill then loses at most that.
// An addition that changes nothing writes nothing.
void TestHistoryFile::writtenSoonAfterAnAddition_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("one") << QByteArray() << words("102030") << QByteArray("#102030\n");
    QTest::newRow("three, at once") << QByteArray("#000001\n") << words("102030 405060 708090")
                                    << QByteArray("#708090\n#405060\n#102030\n#000001\n");
    QTest::newRow("a repeat of the newest")
        << QByteArray("#102030\r\n") << words("102030") << QByteArray("#102030\r\n");
    QTest::newRow("nothing") << QByteArray("#102030\r\n") << words("") << QByteArray("#102030\r\n");
}

void TestHistoryFile::writtenSoonAfterAnAddition()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, added);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = historyIn(dir, before);
    QVERIFY(!path.isEmpty());
    HistoryFile history(path);
    history.colors();
    for (const QString& code : added)
        history.add(colorOf(code));
    // Batched: not one write for each addition.
    QCOMPARE(readFile(path), before);
    if (after != before) {
        QTRY_COMPARE_WITH_TIMEOUT(readFile(path), after, 1000);
    } else {
        // Nothing to wait for but the time a write would have taken.
        QTest::qWait(3 * HistoryFile::kWriteDelayMs);
        QCOMPARE(readFile(path), after);
    }
}

// What stands in the way of the write, and the reason the log gives.
void TestHistoryFile::failedWriteIsLoggedWithItsReason_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder at the path") << QStringLiteral("folder") << QStringLiteral("not a regular file");
    QTest::newRow("a file where its folder should be")
        << QStringLiteral("file as folder") << QStringLiteral("Not a directory");
    // The old file kept; QSaveFile names no reason for a short write.
    QTest::newRow("a file size limit") << QStringLiteral("size limit") << QStringLiteral(".+");
}

void TestHistoryFile::failedWriteIsLoggedWithItsReason()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("huemix-history.txt"));
    const QByteArray old("#000001\n#000002\n");
    if (obstacle == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (obstacle == QLatin1String("file as folder")) {
        QVERIFY(writeFile(dir.filePath(QStringLiteral("config")), QByteArray()));
        path = dir.filePath(QStringLiteral("config/huemix-history.txt"));
    } else {
        QVERIFY(writeFile(path, old));
    }
    HistoryFile history(path);
    QVERIFY(history.add(huemix::Color(0x302010u)));

    QLoggingCategory::setFilterRules(QStringLiteral("huemix.history.warning=true"));
    const auto quietAgain = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^history file not written: .*") + reason));
    bool saved = true;
    {
        std::optional<FileSizeLimit> limit;
        if (obstacle == QLatin1String("size limit"))
            limit.emplace(4);
        saved = history.save();
    }
    QVERIFY(!saved);
    if (obstacle == QLatin1String("size limit"))
        QCOMPARE(readFile(path), old);
}

QTEST_GUILESS_MAIN(TestHistoryFile)
#include "tst_historyfile.moc"
