// Settings that cannot be written or read: the program starts with what it
// can read, works, and closes, and the old file is left exactly as it was.
#include "MixerFixture.h"
#include "TestFiles.h"
#include "history/HistoryFile.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSlider>
#include <QTest>

class TestReadOnlySettings final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void unreadableFileIsNamedByItsReason();
    void readOnlyFolderKeepsTheOldFile();
    void readOnlyFolderWritesNeitherFile();
    void uncreatableFolderStartsWithDefaults();
};

namespace {

const QByteArray kSettings = "; mine\r\n[Huemix]\r\nCodeStyle=0\r\n[Color]\r\nRGB=255\r\n";

bool makeReadOnly(const QString& path, QFile::Permissions permissions)
{
    return QFile::setPermissions(path, permissions);
}

} // namespace

void TestReadOnlySettings::initTestCase()
{
    initMixerTestCase();
    QTemporaryDir probe;
    QVERIFY(makeReadOnly(probe.path(), QFile::ReadOwner | QFile::ExeOwner));
    QFile file(probe.filePath(QStringLiteral("x")));
    const bool writable = file.open(QIODevice::WriteOnly);
    makeReadOnly(probe.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (writable)
        QSKIP("permissions do not stop this user (root?): run through unprivileged.sh");
}

// The defaults, the file never written over, and the log, asked for, names
// the system's reason at the start and at the close. (The first warning of a
// program that reads its rules from the environment: e2e_settings_unreadable.)
void TestReadOnlySettings::unreadableFileIsNamedByItsReason()
{
    MixerFixture fx(kSettings);
    QVERIFY(makeReadOnly(fx.settingsPath(), {}));
    const auto readableAgain = qScopeGuard([&fx] { makeReadOnly(fx.settingsPath(), QFile::ReadOwner); });
    QLoggingCategory::setFilterRules(QStringLiteral("huemix.settings.warning=true"));
    const auto quietAgain = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    const QRegularExpression warning(QStringLiteral("^cannot read the settings, not written over: "
                                                    "\".*/huemix.ini\" Permission denied$"));
    QTest::ignoreMessage(QtWarningMsg, warning); // at the start
    QTest::ignoreMessage(QtWarningMsg, warning); // at the close, which writes nothing

    fx.open();
    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), QStringLiteral("#FFFFFF"));
    fx.clickExit();
    QVERIFY(!fx.dlg().isVisible());
    QVERIFY(makeReadOnly(fx.settingsPath(), QFile::ReadOwner));
    QCOMPARE(fx.settingsBytes(), kSettings);
}

void TestReadOnlySettings::readOnlyFolderKeepsTheOldFile()
{
    MixerFixture fx(kSettings);
    const QString folder = QFileInfo(fx.settingsPath()).path();
    QVERIFY(makeReadOnly(fx.settingsPath(), QFile::ReadOwner));
    QVERIFY(makeReadOnly(folder, QFile::ReadOwner | QFile::ExeOwner));

    fx.open();
    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), QStringLiteral("#ff0000"));
    QTest::keyClick(&fx.find<QSlider>("IDC_SLIDER_RED"), Qt::Key_Home);
    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), QStringLiteral("#000000"));
    fx.clickExit();
    QVERIFY(!fx.dlg().isVisible());

    QCOMPARE(fx.settingsBytes(), kSettings);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("huemix.ini")});
    makeReadOnly(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The settings and the history follow one rule: a folder that cannot be
// written keeps both as they were, however writable the files themselves.
void TestReadOnlySettings::readOnlyFolderWritesNeitherFile()
{
    MixerFixture fx(kSettings);
    const QString folder = QFileInfo(fx.settingsPath()).path();
    const QString history = QDir(folder).filePath(QStringLiteral("huemix-history.txt"));
    const QByteArray oldHistory = "#102030\n";
    QVERIFY(writeFile(history, oldHistory));
    QVERIFY(makeReadOnly(folder, QFile::ReadOwner | QFile::ExeOwner));

    fx.open();
    fx.dlg().SelectColor(COLORREF(0x40, 0x50, 0x60));
    QTest::qWait(3 * huemix::HistoryFile::kWriteDelayMs);
    fx.clickExit();
    QVERIFY(!fx.dlg().isVisible());

    QCOMPARE(fx.settingsBytes(), kSettings);
    QCOMPARE(readFile(history), oldHistory);
    makeReadOnly(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestReadOnlySettings::uncreatableFolderStartsWithDefaults()
{
    QTemporaryDir parent;
    QVERIFY(makeReadOnly(parent.path(), QFile::ReadOwner | QFile::ExeOwner));
    MixerFixture fx;
    // The settings folder would have to be made inside the read-only one.
    qputenv("XDG_CONFIG_HOME", QDir(parent.path()).filePath(QStringLiteral("config")).toLocal8Bit());

    fx.open();
    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), QStringLiteral("#FFFFFF"));
    fx.clickExit();
    QVERIFY(!fx.dlg().isVisible());
    QVERIFY(QDir(parent.path()).isEmpty());
    makeReadOnly(parent.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QTEST_MAIN(TestReadOnlySettings)
#include "tst_readonlysettings.moc"
