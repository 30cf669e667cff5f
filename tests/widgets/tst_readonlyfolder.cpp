// Saving into a folder the user may not write: a file there that the user may
// write is written in place; everything else fails as before. Runs as an
// unprivileged user, since root writes through any permission bits.
#include "FileSizeLimit.h"
#include "MixerFixture.h"
#include "ModalAnswer.h"
#include "TestFiles.h"
#include "palette/PaletteFormat.h"
#include "platform/FileDialog.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(SaveResult)

class TestReadOnlyFolder final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void saveFileContents_data();
    void saveFileContents();
    void symbolicLinkIsFollowed_data();
    void symbolicLinkIsFollowed();
    void paletteSave_data();
    void paletteSave();
};

namespace {

constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ExeOwner;
constexpr QFile::Permissions kWritable = kReadOnly | QFile::WriteOwner;
// Longer than what is saved, so a save in place shows that it truncated.
const QByteArray kOld(4096, 'o');
const QByteArray kNew = "0\r\n1\r\n";

// The folder cannot be written while it lives; then it can again, so that it
// can be removed.
class ReadOnlyFolder final {
public:
    explicit ReadOnlyFolder(const QString& path) : m_path(path) { m_done = QFile::setPermissions(path, kReadOnly); }
    ~ReadOnlyFolder() { QFile::setPermissions(m_path, kWritable); }
    bool done() const { return m_done; }

private:
    QString m_path;
    bool m_done = false;
};

bool writeFile(const QString& path, const QByteArray& bytes, QFile::Permissions permissions)
{
    return writeFile(path, bytes) && QFile::setPermissions(path, permissions);
}

// 0 when there is no such file.
ino_t inodeOf(const QString& path)
{
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

void TestReadOnlyFolder::initTestCase()
{
    if (geteuid() == 0)
        QSKIP("permissions do not stop root: run through unprivileged.sh");
    initMixerTestCase();
}

void TestReadOnlyFolder::saveFileContents_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<QString>("file");  // none, writable, read-only
    QTest::addColumn<int>("sizeLimit"); // 0: none
    QTest::addColumn<SaveResult>("result");
    QTest::addColumn<QString>("contents"); // new, old, none
    QTest::addColumn<bool>("sameFile");    // the old file was written, not replaced

    using R = SaveResult;
    QTest::newRow("read-only folder, writable file") << false << "writable" << 0 << R::Saved << "new" << true;
    QTest::newRow("read-only folder, writing fails") << false << "writable" << 3 << R::CannotWrite << "old" << true;
    QTest::newRow("read-only folder, read-only file") << false << "read-only" << 0 << R::CannotOpen << "old" << true;
    QTest::newRow("read-only folder, new name") << false << "none" << 0 << R::CannotOpen << "none" << false;
    // Where a file can be made beside it, the old one is replaced by a complete new one.
    QTest::newRow("writable folder, writable file") << true << "writable" << 0 << R::Saved << "new" << false;
    QTest::newRow("writable folder, writing fails") << true << "writable" << 3 << R::CannotWrite << "old" << true;
    QTest::newRow("writable folder, read-only file") << true << "read-only" << 0 << R::CannotOpen << "old" << true;
    QTest::newRow("writable folder, new name") << true << "none" << 0 << R::Saved << "new" << false;
}

void TestReadOnlyFolder::saveFileContents()
{
    QFETCH(bool, folderWritable);
    QFETCH(QString, file);
    QFETCH(int, sizeLimit);
    QFETCH(SaveResult, result);
    QFETCH(QString, contents);
    QFETCH(bool, sameFile);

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

    SaveResult seen;
    {
        std::optional<FileSizeLimit> limit;
        if (sizeLimit > 0)
            limit.emplace(sizeLimit);
        seen = ::saveFileContents(path, kNew);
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

void TestReadOnlyFolder::symbolicLinkIsFollowed_data()
{
    QTest::addColumn<bool>("linkFolderWritable");
    QTest::addColumn<bool>("fileFolderWritable");
    QTest::newRow("link in a read-only folder") << false << true;
    QTest::newRow("file in a read-only folder") << true << false;
}

void TestReadOnlyFolder::symbolicLinkIsFollowed()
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

    QCOMPARE(::saveFileContents(link, kNew), SaveResult::Saved);
    QCOMPARE(readFile(path), kNew);
    QCOMPARE(QFileInfo(link).symLinkTarget(), path);
    QCOMPARE(folderEntries(linkDir.path()), QStringList{QStringLiteral("link.pa")});
    QCOMPARE(folderEntries(fileDir.path()), QStringList{QStringLiteral("target.pa")});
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
        QCOMPARE(readFile(path), huemix::formatPaletteFile(huemix::Color(255, 255, 255), fx.dlg().m_aPalette));
}

QTEST_MAIN(TestReadOnlyFolder)
#include "tst_readonlyfolder.moc"
