// Reading by the one rule: only a regular file, opened without waiting for a
// pipe's writer or reading a device for ever, and no more than the caller's
// bound.
#include "TestFiles.h"
#include "files/ReadFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using huemix::BeyondLimit;
using Kind = huemix::FileError::Kind;

Q_DECLARE_METATYPE(BeyondLimit)
Q_DECLARE_METATYPE(Kind)

class TestReadFile final : public QObject {
    Q_OBJECT
private slots:
    // Fills the table; Qt Test then runs the function of the same name without "_data" once for
    // each row.
    void readsOnlyARegularFile_data();
    void readsOnlyARegularFile();
};

namespace {

// What stands at the path read.
enum class Target { File, Missing, Folder, Pipe, LinkToDevZero, Socket, Unreadable, Holes };

// False when the target could not be made, which fails the row before anything is read. The bytes
// matter only to the targets that are written as files.
bool makeTarget(Target target, const QString& path, const QByteArray& bytes)
{
    switch (target) {
    case Target::File:
        return writeFile(path, bytes);
    // Nothing to make: the path lies in a fresh temporary folder.
    case Target::Missing:
        return true;
    case Target::Folder:
        return QDir().mkdir(path);
    // No writer ever opens this pipe, so a blocking open for reading would hang the test.
    case Target::Pipe:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Target::LinkToDevZero:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case Target::Socket:
        return makeSocket(path);
    case Target::Unreadable:
        // Written before the permissions change: the owner is then left with write permission
        // only, and opening for reading is refused.
        return writeFile(path, bytes) && QFile::setPermissions(path, QFile::WriteOwner);
    case Target::Holes: {
        // Nothing but holes after the first bytes: far longer than it takes
        // room, and never to be read whole.
        QFile file(path);
        // The file's size becomes 1 GiB, with only the bytes written first holding data.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.resize(1 << 30);
    }
    }
    return false;
}

} // namespace

void TestReadFile::readsOnlyARegularFile_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<BeyondLimit>("beyond");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("read");

    // Two lines of 8 bytes, so size is 16, and the limits below lie around it.
    const QByteArray text = "#102030\n#405060\n";
    const qint64 size = text.size();
    constexpr BeyondLimit fail = BeyondLimit::Fail;
    constexpr BeyondLimit cut = BeyondLimit::Cut;
    // A limit equal to the size still passes: the reader asks for 17 bytes, gets 16 and so knows
    // that the file ends there.
    QTest::newRow("a file") << Target::File << text << size << fail << Kind::None << text;
    QTest::newRow("an empty file") << Target::File << QByteArray() << size << fail << Kind::None << QByteArray();
    // 16 bytes against a limit of 15: refused by the size the descriptor reports, before any read.
    QTest::newRow("one byte beyond the limit")
        << Target::File << text << size - 1 << fail << Kind::TooLarge << QByteArray();
    // The reader takes 4 bytes, one beyond the limit, and cuts them back to the 3 of "#10".
    QTest::newRow("cut at the limit") << Target::File << text << qint64(3) << cut << Kind::None << text.left(3);
    QTest::newRow("shorter than the cut") << Target::File << text << size + 1 << cut << Kind::None << text;
    QTest::newRow("holes beyond the limit") << Target::Holes << text << size << fail << Kind::TooLarge << QByteArray();
    // The 17th byte read is a zero from the hole; the cut drops it, leaving exactly the 16 bytes
    // written.
    QTest::newRow("holes, cut") << Target::Holes << text << size << cut << Kind::None << text;
    QTest::newRow("missing") << Target::Missing << text << size << fail << Kind::Missing << QByteArray();
    QTest::newRow("a folder") << Target::Folder << text << size << fail << Kind::NotAFile << QByteArray();
    QTest::newRow("a pipe nobody writes") << Target::Pipe << text << size << cut << Kind::NotAFile << QByteArray();
    // Without the check of the file type, a cut read would stop at the limit and return zeros as a
    // success, so this row uses cut.
    QTest::newRow("a link to /dev/zero") << Target::LinkToDevZero << text << size << cut << Kind::NotAFile
                                         << QByteArray();
    // A socket cannot be opened at all.
    QTest::newRow("a socket") << Target::Socket << text << size << fail << Kind::CannotOpen << QByteArray();
    QTest::newRow("unreadable") << Target::Unreadable << text << size << fail << Kind::CannotOpen << QByteArray();
}

void TestReadFile::readsOnlyARegularFile()
{
    QFETCH(Target, target);
    QFETCH(QByteArray, written);
    QFETCH(qint64, limit);
    QFETCH(BeyondLimit, beyond);
    QFETCH(Kind, kind);
    QFETCH(QByteArray, read);
    // Root passes the permission check, so the open that this row expects to fail would succeed.
    if (target == Target::Unreadable && geteuid() == 0)
        QSKIP("root reads every file");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f"));
    QVERIFY(makeTarget(target, path, written));

    const huemix::FileContents contents = huemix::readRegularFile(path, limit, beyond);
    QCOMPARE(contents.error.kind(), kind);
    QCOMPARE(contents.error.failed(), kind != Kind::None);
    // Each row that expects a failure also expects no bytes, so a refused file never comes with
    // part of its contents.
    QCOMPARE(contents.bytes, read);
    // The system's words where the system refused.
    QCOMPARE(contents.error.reason().isEmpty(), kind != Kind::CannotOpen && kind != Kind::Missing);
}

// No application object is made: the test needs only file calls, no event loop.
QTEST_APPLESS_MAIN(TestReadFile)
#include "tst_readfile.moc"
