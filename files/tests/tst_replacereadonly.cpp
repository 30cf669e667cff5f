// Replacing a file in a folder the user may not write: a file there that the
// user may write is written in place, unless the rule is to write aside only;
// everything else fails as before. Runs as an unprivileged user, since root
// writes through any permission bits.
#include "FileSizeLimit.h"
#include "ReadOnlyFolder.h"
#include "TestFiles.h"
#include "files/ReplaceFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using Kind = huemix::FileError::Kind;

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(huemix::ReplaceRule)

class TestReplaceReadOnly final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void replaceFileContents_data();
    void replaceFileContents();
    void symbolicLinkIsFollowed_data();
    void symbolicLinkIsFollowed();
};

namespace {

// Longer than what is saved, so a save in place shows that it truncated.
const QByteArray kOld(4096, 'o');
const QByteArray kNew = "0\r\n1\r\n";

// 0 when there is no such file.
ino_t inodeOf(const QString& path)
{
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

void TestReplaceReadOnly::initTestCase()
{
    if (geteuid() == 0)
        QSKIP("permissions do not stop root: run through unprivileged.sh");
}

void TestReplaceReadOnly::replaceFileContents_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<QString>("file");  // none, writable, read-only
    QTest::addColumn<int>("sizeLimit"); // 0: none
    QTest::addColumn<Kind>("result");
    QTest::addColumn<QString>("contents"); // new, old, none
    QTest::addColumn<bool>("sameFile");    // the old file was written, not replaced
    QTest::addColumn<huemix::ReplaceRule>("rule");

    using R = Kind;
    constexpr huemix::ReplaceRule keep = huemix::ReplaceRule::KeepTheFile;
    QTest::newRow("read-only folder, writable file") << false << "writable" << 0 << R::None << "new" << true << keep;
    QTest::newRow("read-only folder, writing fails")
        << false << "writable" << 3 << R::CannotWrite << "old" << true << keep;
    QTest::newRow("read-only folder, read-only file")
        << false << "read-only" << 0 << R::CannotOpen << "old" << true << keep;
    QTest::newRow("read-only folder, new name") << false << "none" << 0 << R::CannotOpen << "none" << false << keep;
    // Where a file can be made beside it, the old one is replaced by a complete new one.
    QTest::newRow("writable folder, writable file") << true << "writable" << 0 << R::None << "new" << false << keep;
    QTest::newRow("writable folder, writing fails")
        << true << "writable" << 3 << R::CannotWrite << "old" << true << keep;
    QTest::newRow("writable folder, read-only file")
        << true << "read-only" << 0 << R::CannotOpen << "old" << true << keep;
    QTest::newRow("writable folder, new name") << true << "none" << 0 << R::None << "new" << false << keep;
    // The settings' rule: never written in place, so a read-only folder fails.
    constexpr huemix::ReplaceRule aside = huemix::ReplaceRule::AsideOnly;
    QTest::newRow("aside only, read-only folder")
        << false << "writable" << 0 << R::CannotOpen << "old" << true << aside;
    QTest::newRow("aside only, writable folder") << true << "writable" << 0 << R::None << "new" << false << aside;
    QTest::newRow("aside only, writing fails") << true << "writable" << 3 << R::CannotWrite << "old" << true << aside;
}

void TestReplaceReadOnly::replaceFileContents()
{
    QFETCH(bool, folderWritable);
    QFETCH(QString, file);
    QFETCH(int, sizeLimit);
    QFETCH(Kind, result);
    QFETCH(QString, contents);
    QFETCH(bool, sameFile);
    QFETCH(huemix::ReplaceRule, rule);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("target.pa"));
    if (file != QLatin1String("none"))
        QVERIFY(writeFile(path, kOld,
                          file == QLatin1String("writable") ? QFile::ReadOwner | QFile::WriteOwner : QFile::ReadOwner));
    const ino_t inodeBefore = inodeOf(path);
    const QStringList before = folderEntries(dir.path());
    std::optional<ReadOnlyFolder> readOnly;
    if (!folderWritable)
        QVERIFY(readOnly.emplace(dir.path()).done());

    Kind seen;
    {
        std::optional<FileSizeLimit> limit;
        if (sizeLimit > 0)
            limit.emplace(sizeLimit);
        seen = huemix::replaceFileContents(path, kNew, rule).kind();
    }
    QCOMPARE(seen, result);

    if (contents == QLatin1String("new"))
        QCOMPARE(readFile(path), kNew);
    else if (contents == QLatin1String("old"))
        QCOMPARE(readFile(path), kOld);
    else if (contents == QLatin1String("none"))
        QVERIFY(!QFile::exists(path));
    if (inodeBefore != 0)
        QCOMPARE(inodeOf(path) == inodeBefore, sameFile);
    // Nothing written aside is left behind.
    QStringList after = before;
    if (!before.contains(QStringLiteral("target.pa")) && QFile::exists(path))
        after << QStringLiteral("target.pa");
    QCOMPARE(folderEntries(dir.path()), after);
}

void TestReplaceReadOnly::symbolicLinkIsFollowed_data()
{
    QTest::addColumn<bool>("linkFolderWritable");
    QTest::addColumn<bool>("fileFolderWritable");
    QTest::newRow("link in a read-only folder") << false << true;
    QTest::newRow("file in a read-only folder") << true << false;
}

void TestReplaceReadOnly::symbolicLinkIsFollowed()
{
    QFETCH(bool, linkFolderWritable);
    QFETCH(bool, fileFolderWritable);
    QTemporaryDir linkDir, fileDir;
    const QString path = fileDir.filePath(QStringLiteral("target.pa"));
    const QString link = linkDir.filePath(QStringLiteral("link.pa"));
    QVERIFY(writeFile(path, kOld, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(QFile::link(path, link));
    std::optional<ReadOnlyFolder> linkReadOnly, fileReadOnly;
    if (!linkFolderWritable)
        QVERIFY(linkReadOnly.emplace(linkDir.path()).done());
    if (!fileFolderWritable)
        QVERIFY(fileReadOnly.emplace(fileDir.path()).done());

    QCOMPARE(huemix::replaceFileContents(link, kNew, huemix::ReplaceRule::KeepTheFile).kind(), Kind::None);
    QCOMPARE(readFile(path), kNew);
    QCOMPARE(QFileInfo(link).symLinkTarget(), path);
    QCOMPARE(folderEntries(linkDir.path()), QStringList{QStringLiteral("link.pa")});
    QCOMPARE(folderEntries(fileDir.path()), QStringList{QStringLiteral("target.pa")});
}

QTEST_APPLESS_MAIN(TestReplaceReadOnly)
#include "tst_replacereadonly.moc"
