// What a save that keeps the file (a palette's, the history's) keeps of the
// file it replaces: its owner, group and mode, and its other names (hard
// links), writing in place where replacing would lose them; and a write in
// place that fails puts the old bytes back. The owners need root, which also
// acts as another user here for a while.
#include "FileSizeLimit.h"
#include "TestFiles.h"
#include "files/ReplaceFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using Kind = huemix::FileError::Kind;

Q_DECLARE_METATYPE(Kind)

class TestReplaceFile final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void keepsWhatTheFileWas_data();
    void keepsWhatTheFileWas();
};

namespace {

constexpr uid_t kOtherUser = 65534;
constexpr gid_t kOtherGroup = 65534;
// Longer than what is saved, so a save in place shows that it truncated.
const QByteArray kOld(4096, 'o');
const QByteArray kNew = "0\r\n1\r\n";

struct stat statOf(const QString& path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info;
}

// Root acting as another user while it lives: that user's identity for
// every permission check, and root again afterwards.
class ActingAs final {
public:
    ActingAs(uid_t user, gid_t group)
    {
        const gid_t groups[] = {group};
        m_done = ::setgroups(1, groups) == 0 && ::setegid(group) == 0 && ::seteuid(user) == 0;
    }
    ~ActingAs() { [[maybe_unused]] const int asRoot = ::seteuid(0) + ::setegid(0) + ::setgroups(0, nullptr); }
    ActingAs(const ActingAs&) = delete;
    ActingAs& operator=(const ActingAs&) = delete;
    bool done() const { return m_done; }

private:
    bool m_done = false;
};

} // namespace

void TestReplaceFile::initTestCase()
{
    if (geteuid() != 0)
        QSKIP("files of other users need root");
}

void TestReplaceFile::keepsWhatTheFileWas_data()
{
    QTest::addColumn<bool>("othersFile"); // owned by another user, not by the saver
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("secondName"); // a hard link beside it
    QTest::addColumn<bool>("asOther");    // saved by the other user, not by root
    QTest::addColumn<int>("sizeLimit");   // 0: none
    QTest::addColumn<Kind>("result");
    QTest::addColumn<bool>("sameFile"); // written in place, not replaced

    using R = Kind;
    // Replaced by a new file that takes over what the old one was.
    QTest::newRow("root saves a user's private file") << true << 0600 << false << false << 0 << R::None << false;
    QTest::newRow("root saves a user's shared file") << true << 0664 << false << false << 0 << R::None << false;
    QTest::newRow("an own file, private") << false << 0600 << false << false << 0 << R::None << false;
    QTest::newRow("an own file, world-writable") << false << 0666 << false << false << 0 << R::None << false;
    // Written in place: replacing would break the link, or could not give
    // the new file its owner.
    QTest::newRow("a file with a second name") << false << 0644 << true << false << 0 << R::None << true;
    QTest::newRow("a user saves root's file") << false << 0666 << false << true << 0 << R::None << true;
    // In place and failing half way: the old bytes come back.
    QTest::newRow("a second name, writing fails") << false << 0644 << true << false << 3 << R::CannotWrite << true;
    QTest::newRow("root's file, writing fails") << false << 0666 << false << true << 3 << R::CannotWrite << true;
}

void TestReplaceFile::keepsWhatTheFileWas()
{
    QFETCH(bool, othersFile);
    QFETCH(int, mode);
    QFETCH(bool, secondName);
    QFETCH(bool, asOther);
    QFETCH(int, sizeLimit);
    QFETCH(Kind, result);
    QFETCH(bool, sameFile);

    QTemporaryDir dir;
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
    const QString path = dir.filePath(QStringLiteral("target.pa"));
    const QString link = dir.filePath(QStringLiteral("link.pa"));
    QVERIFY(writeFile(path, kOld));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
    if (othersFile)
        QVERIFY(::chown(QFile::encodeName(path).constData(), kOtherUser, kOtherGroup) == 0);
    if (secondName)
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()) == 0);
    const struct stat before = statOf(path);

    Kind seen;
    {
        std::optional<ActingAs> other;
        if (asOther)
            QVERIFY(other.emplace(kOtherUser, kOtherGroup).done());
        std::optional<FileSizeLimit> limit;
        if (sizeLimit > 0)
            QVERIFY(limit.emplace(rlim_t(sizeLimit)).isSet());
        seen = huemix::replaceFileContents(path, kNew, huemix::ReplaceRule::KeepTheFile).kind();
    }
    QCOMPARE(seen, result);

    const QByteArray contents = result == Kind::None ? kNew : kOld;
    QCOMPARE(readFile(path), contents);
    const struct stat after = statOf(path);
    QCOMPARE(after.st_ino == before.st_ino, sameFile);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    if (secondName) {
        QCOMPARE(after.st_nlink, nlink_t(2));
        QCOMPARE(readFile(link), contents);
    }
    QStringList names{QStringLiteral("target.pa")};
    if (secondName)
        names.prepend(QStringLiteral("link.pa"));
    QCOMPARE(folderEntries(dir.path()), names);
}

QTEST_GUILESS_MAIN(TestReplaceFile)
#include "tst_replacefile.moc"
