#include "FileSizeLimit.h"
#include "TestFiles.h"
#include "settings/IniDocument.h"
#include "settings/ProfileStore.h"
#include "settings/TextEncoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

using huemix::IniDocument;
using huemix::ProfileStore;

namespace {

const QString kMissing = QStringLiteral("<missing>");

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

bool putFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList folderListing(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// 日本語 as code page 932 bytes.
const QByteArray kNihongoCp932("\x93\xFA\x96\x7B\x8C\xEA");

enum class WriteFailure { ReadOnlyFolder, ParentIsFile, TargetIsFolder, DiskFull };

enum class NoFile { Fifo, LinkToDevZero, Socket, BeyondReadLimit };

// A settings path that holds no settings file; false when it cannot be made.
bool makeNoFile(NoFile kind, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case NoFile::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0;
    case NoFile::LinkToDevZero:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case NoFile::Socket:
        return makeSocket(path);
    case NoFile::BeyondReadLimit: {
        // A key at the start, then nothing but holes: no real settings file
        // is that long, and it must not be read whole.
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("[S]\nK=1\n") == 8 && file.resize(64 * 1024 * 1024 + 1);
    }
    }
    return false;
}

// What the path is, to see it left as it was: its type, size and inode, and
// where a link points.
QString describe(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("<missing>");
    return QStringLiteral("%1 %2 %3 %4")
        .arg(info.st_mode, 0, 8)
        .arg(info.st_size)
        .arg(info.st_ino)
        .arg(QFileInfo(path).symLinkTarget());
}

// Lines of a big settings file: many sections, each with keys, a comment
// and a blank line, so every kind of line is in there.
QStringList largeFileLines(int sections, int keysPerSection)
{
    QStringList lines;
    lines.reserve(sections * (keysPerSection + 3));
    for (int s = 0; s < sections; ++s) {
        lines << QStringLiteral("[Section%1]").arg(s);
        for (int k = 0; k < keysPerSection; ++k)
            lines << QStringLiteral("Key%1 = value %2-%1").arg(k).arg(s);
        lines << QStringLiteral("; end of section %1").arg(s) << QString();
    }
    return lines;
}

QByteArray joinLines(const QStringList& lines) { return (lines.join(u'\n') + u'\n').toUtf8(); }

} // namespace

Q_DECLARE_METATYPE(NoFile)

class ProfileStoreTest final : public QObject {
    Q_OBJECT

private slots:
    void utf8Validation_data();
    void utf8Validation();
    void decoding_data();
    void decoding();
    void binaryFileIsHarmless();

    void readingRules_data();
    void readingRules();
    void missingFileGivesDefaultsAndStaysMissing();
    void profileInt_data();
    void profileInt();
    void writtenIntReadsBack_data();
    void writtenIntReadsBack();

    void valueRoundTrips_data();
    void valueRoundTrips();
    void everyShortValueRoundTrips();
    void lineBreaksInValueBecomeSpaces();
    void textStartingWithZeroWidthSpaceSurvivesRewrite();

    void editKeepsOtherLines_data();
    void editKeepsOtherLines();
    void cp932LinesAreReadAndKept();
    void mixedEncodingsAreReadLineByLine();
    void writeStartsFromFileOnDisk();
    void folderIsCreatedAtFirstWrite();
    void writeFailureLeavesFileUntouched_data();
    void writeFailureLeavesFileUntouched();

    void settingsPathThatIsNoFile_data();
    void settingsPathThatIsNoFile();
    void batchWritesFileOnceAtEnd();
    void batchReportsFailedWrite();

    void largeFileReadsAndWrites();

    void defaultPath_data();
    void defaultPath();
};

void ProfileStoreTest::utf8Validation_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");

    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("ascii with nul") << QByteArray("a\0b", 3) << true;
    QTest::newRow("japanese") << QByteArray("\xE6\x97\xA5\xE6\x9C\xAC") << true;
    QTest::newRow("four-byte emoji") << QByteArray("\xF0\x9F\x8E\xA8") << true;
    QTest::newRow("last code point") << QByteArray("\xF4\x8F\xBF\xBF") << true;
    QTest::newRow("lone continuation") << QByteArray("a\x80") << false;
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << false;
    QTest::newRow("overlong three-byte") << QByteArray("\xE0\x80\xAF") << false;
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
    QTest::newRow("cut at end") << QByteArray("ok\xE6\x97") << false;
    QTest::newRow("five-byte lead") << QByteArray("\xF8\x88\x80\x80\x80") << false;
    QTest::newRow("cp932 text") << kNihongoCp932 << false;
}

void ProfileStoreTest::utf8Validation()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QCOMPARE(huemix::isValidUtf8(bytes), valid);
}

void ProfileStoreTest::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("utf-8 bom dropped") << QByteArray("\xEF\xBB\xBF[S]\xE8\x89\xB2") << QStringLiteral("[S]色");
    QTest::newRow("cp932 kanji") << kNihongoCp932 << QStringLiteral("日本語");
    QTest::newRow("cp932 keeps backslash and tilde, half-width kana")
        << QByteArray("C:\\x~\xB1") << QStringLiteral("C:\\x~ｱ");
    QTest::newRow("undefined byte replaced, rest decoded")
        << (QByteArray("a\x80") + kNihongoCp932) << QStringLiteral("a\uFFFD日本語");
    QTest::newRow("broken lead byte keeps the line break")
        << (kNihongoCp932 + "\x81\nx") << QStringLiteral("日本語\uFFFD\nx");
    QTest::newRow("lead byte cut at end") << (kNihongoCp932 + "\x81") << QStringLiteral("日本語\uFFFD");
    QTest::newRow("each line on its own")
        << QByteArray("\xE3\x83\xA1\xE3\x83\xA2\r\n" + kNihongoCp932 + "\n\xE8\x89\xB2")
        << QStringLiteral("メモ\r\n日本語\n色");
    QTest::newRow("a UTF-8 line among cp932 ones")
        << QByteArray(kNihongoCp932 + "\n\xE8\x89\xB2\n" + kNihongoCp932) << QStringLiteral("日本語\n色\n日本語");
}

void ProfileStoreTest::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(huemix::decodeSettingsText(bytes), text);
}

void ProfileStoreTest::binaryFileIsHarmless()
{
    QByteArray noise;
    quint32 state = 12345;
    for (int i = 0; i < 200000; ++i) {
        state = state * 1103515245u + 12345u;
        noise.append(static_cast<char>(state >> 24));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    QVERIFY(putFile(path, noise));

    ProfileStore store(path);
    QCOMPARE(store.GetProfileInt(QStringLiteral("Mixer"), QStringLiteral("Red"), 7), 7);
    QVERIFY(store.WriteProfileInt(QStringLiteral("Mixer"), QStringLiteral("Red"), 42));
    QCOMPARE(ProfileStore(path).GetProfileInt(QStringLiteral("Mixer"), QStringLiteral("Red"), 7), 42);
    // Not one byte of it changed: the new section comes after it.
    QVERIFY(fileBytes(path).startsWith(noise));
}

void ProfileStoreTest::readingRules_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const QString s = QStringLiteral("S");
    const QString k = QStringLiteral("K");

    QTest::newRow("plain") << QByteArray("[S]\nK=v\n") << s << k << "v";
    QTest::newRow("names ignore case") << QByteArray("[Mixer]\nRedValue=1\n") << "mIXER"
                                       << "REDVALUE"
                                       << "1";
    QTest::newRow("non-ascii names ignore case") << QByteArray("[\xC3\x84rger]\n\xC3\x89t\xC3\xA9=1\n") << "äRGER"
                                                 << "éTÉ"
                                                 << "1";
    QTest::newRow("blanks around names in file") << QByteArray("  \t[ \tS\t ]\n \t K \t= v\n") << s << k << "v";
    QTest::newRow("blanks around requested names") << QByteArray("[S]\nK=v\n") << " S\t"
                                                   << "\tK "
                                                   << "v";
    QTest::newRow("blanks around value dropped") << QByteArray("[S]\nK= \t v w \t \n") << s << k << "v w";
    QTest::newRow("quotes removed") << QByteArray("[S]\nK=\"abc\"\n") << s << k << "abc";
    QTest::newRow("blanks inside quotes kept") << QByteArray("[S]\nK=  \" a \"  \n") << s << k << " a ";
    QTest::newRow("only one pair of quotes") << QByteArray("[S]\nK=\"\"abc\"\"\n") << s << k << "\"abc\"";
    QTest::newRow("empty quotes") << QByteArray("[S]\nK=\"\"\n") << s << k << "";
    QTest::newRow("lone quote kept") << QByteArray("[S]\nK=\"\n") << s << k << "\"";
    QTest::newRow("opening quote only") << QByteArray("[S]\nK=\"abc\n") << s << k << "\"abc";
    QTest::newRow("closing quote only") << QByteArray("[S]\nK=abc\"\n") << s << k << "abc\"";
    QTest::newRow("split at first equals") << QByteArray("[S]\nK=a=b\n") << s << k << "a=b";
    QTest::newRow("empty value is not missing") << QByteArray("[S]\nK=\n") << s << k << "";
    QTest::newRow("first of duplicate keys") << QByteArray("[S]\nK=1\nk=2\n") << s << k << "1";
    QTest::newRow("first of duplicate sections") << QByteArray("[S]\nK=1\n[s]\nK=2\n") << s << k << "1";
    QTest::newRow("key only in later duplicate section")
        << QByteArray("[S]\nA=1\n[T]\nK=3\n[S]\nK=2\n") << s << k << "2";
    QTest::newRow("key before any section") << QByteArray("K=1\n[S]\nA=2\n") << s << k << kMissing;
    QTest::newRow("key of another section") << QByteArray("[S]\n[T]\nK=1\n") << s << k << kMissing;
    QTest::newRow("missing section") << QByteArray("[T]\nK=1\n") << s << k << kMissing;
    QTest::newRow("missing key") << QByteArray("[S]\nA=1\n") << s << k << kMissing;
    QTest::newRow("line without equals is no key") << QByteArray("[S]\nK\nK=5\n") << s << k << "5";
    QTest::newRow("crlf file") << QByteArray("[S]\r\nK=v\r\n") << s << k << "v";
    QTest::newRow("old mac file") << QByteArray("[S]\rK=v\r") << s << k << "v";
    QTest::newRow("stray CRs before line break") << QByteArray("[S]\nK=v\r\r\nA=1\n") << s << k << "v";
    QTest::newRow("section name holding bracket") << QByteArray("[a]b]\nK=v\n") << "a]b" << k << "v";
    QTest::newRow("no final line break") << QByteArray("[S]\nK=v") << s << k << "v";
    QTest::newRow("bom before first section") << QByteArray("\xEF\xBB\xBF[S]\nK=v\n") << s << k << "v";
    QTest::newRow("japanese names and value") << QByteArray("[\xE8\x89\xB2]\n\xE5\x90\x8D=\xE8\xB5\xA4\n") << "色"
                                              << "名"
                                              << "赤";
}

void ProfileStoreTest::readingRules()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    QVERIFY(putFile(path, file));
    QCOMPARE(ProfileStore(path).GetProfileString(section, key, kMissing), expected);
}

void ProfileStoreTest::missingFileGivesDefaultsAndStaysMissing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/settings.ini"));
    ProfileStore store(path);
    QCOMPARE(store.GetProfileInt(QStringLiteral("S"), QStringLiteral("K"), -5), -5);
    QCOMPARE(store.GetProfileString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("d")),
             QStringLiteral("d"));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("sub"))));
}

void ProfileStoreTest::profileInt_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("expected");

    QTest::newRow("positive") << QByteArray("K=42") << 42;
    QTest::newRow("minus one") << QByteArray("K=-1") << -1;
    QTest::newRow("plus sign") << QByteArray("K=+7") << 7;
    QTest::newRow("blanks then digits then junk") << QByteArray("K= \t12abc") << 12;
    QTest::newRow("stops at blank") << QByteArray("K=12 34") << 12;
    QTest::newRow("decimal point ends it") << QByteArray("K=1.5") << 1;
    QTest::newRow("quoted number") << QByteArray("K=\"15\"") << 15;
    QTest::newRow("letters") << QByteArray("K=abc") << 0;
    QTest::newRow("sign only") << QByteArray("K=-") << 0;
    QTest::newRow("double sign") << QByteArray("K=--1") << 0;
    QTest::newRow("hex is not read") << QByteArray("K=0x1F") << 0;
    QTest::newRow("empty value") << QByteArray("K=") << -99;
    QTest::newRow("empty quotes") << QByteArray("K=\"\"") << -99;
    QTest::newRow("missing key") << QByteArray("Other=1") << -99;
    QTest::newRow("int max") << QByteArray("K=2147483647") << INT_MAX;
    QTest::newRow("int min") << QByteArray("K=-2147483648") << INT_MIN;
    // Up to 4294967295 the text is the value's 32 bits, as a colour with its
    // top byte set is stored.
    QTest::newRow("just past int max") << QByteArray("K=2147483648") << INT_MIN;
    QTest::newRow("top byte set") << QByteArray("K=4278190335") << int(0xFF0000FFu);
    QTest::newRow("unsigned max") << QByteArray("K=4294967295") << -1;
    QTest::newRow("past unsigned max") << QByteArray("K=4294967296") << INT_MAX;
    QTest::newRow("just past int min") << QByteArray("K=-2147483649") << INT_MIN;
    QTest::newRow("huge positive") << QByteArray("K=99999999999999999999999999") << INT_MAX;
    QTest::newRow("huge negative") << QByteArray("K=-99999999999999999999999999") << INT_MIN;
    QTest::newRow("leading zeros") << QByteArray("K=000000000000000000000012") << 12;
}

void ProfileStoreTest::profileInt()
{
    QFETCH(QByteArray, line);
    QFETCH(int, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    QVERIFY(putFile(path, "[S]\n" + line + "\n"));
    QCOMPARE(ProfileStore(path).GetProfileInt(QStringLiteral("S"), QStringLiteral("K"), -99), expected);
}

void ProfileStoreTest::writtenIntReadsBack_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("zero") << 0 << QByteArray("K=0");
    QTest::newRow("negative") << -1 << QByteArray("K=-1");
    QTest::newRow("int max") << INT_MAX << QByteArray("K=2147483647");
    QTest::newRow("int min") << INT_MIN << QByteArray("K=-2147483648");
}

void ProfileStoreTest::writtenIntReadsBack()
{
    QFETCH(int, value);
    QFETCH(QByteArray, line);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    QVERIFY(ProfileStore(path).WriteProfileInt(QStringLiteral("S"), QStringLiteral("K"), value));
    QCOMPARE(fileBytes(path), "[S]\n" + line + "\n");
    QCOMPARE(ProfileStore(path).GetProfileInt(QStringLiteral("S"), QStringLiteral("K"), 3), value);
}

void ProfileStoreTest::valueRoundTrips_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("plain") << QStringLiteral("Huemix");
    QTest::newRow("empty") << QString();
    QTest::newRow("leading blank") << QStringLiteral(" a");
    QTest::newRow("trailing blank") << QStringLiteral("a ");
    QTest::newRow("tabs at both ends") << QStringLiteral("\ta b\t");
    QTest::newRow("only blanks") << QStringLiteral("   ");
    QTest::newRow("surrounding quotes") << QStringLiteral("\"abc\"");
    QTest::newRow("quoted blanks") << QStringLiteral("\" a \"");
    QTest::newRow("two quotes") << QStringLiteral("\"\"");
    QTest::newRow("lone quote") << QStringLiteral("\"");
    QTest::newRow("opening quote only") << QStringLiteral("\"abc");
    QTest::newRow("quote then blank") << QStringLiteral("\" ");
    QTest::newRow("equals inside") << QStringLiteral("a=b=c");
    QTest::newRow("equals only") << QStringLiteral("=");
    QTest::newRow("looks like a comment") << QStringLiteral(";x");
    QTest::newRow("looks like a section") << QStringLiteral("[S]");
    QTest::newRow("japanese") << QStringLiteral("日本語のテキスト");
    QTest::newRow("emoji") << QStringLiteral("🎨 paint");
    QTest::newRow("starts with a zero-width no-break space") << (QChar(0xFEFF) + QStringLiteral("x"));
    QTest::newRow("nul inside") << (QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
}

void ProfileStoreTest::valueRoundTrips()
{
    QFETCH(QString, value);
    const QString s = QStringLiteral("S");

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    QVERIFY(putFile(path, "[S]\n  Old =  \"old\"  \nZ=z\n"));

    // Once as a new key and once over an existing line.
    ProfileStore store(path);
    QVERIFY(store.WriteProfileString(s, QStringLiteral("New"), value));
    QVERIFY(store.WriteProfileString(s, QStringLiteral("old"), value));

    ProfileStore reread(path);
    QCOMPARE(reread.GetProfileString(s, QStringLiteral("New"), kMissing), value);
    QCOMPARE(reread.GetProfileString(s, QStringLiteral("Old"), kMissing), value);
    QCOMPARE(reread.GetProfileString(s, QStringLiteral("Z"), kMissing), QStringLiteral("z"));
}

void ProfileStoreTest::everyShortValueRoundTrips()
{
    // All strings up to four characters over the characters that matter to
    // the reading rules.
    const QString alphabet = QStringLiteral(" \t\"a=");
    QStringList values{QString()};
    for (int length = 1; length <= 4; ++length) {
        const qsizetype previous = values.size();
        for (qsizetype i = 0; i < previous; ++i) {
            if (values[i].size() == length - 1) {
                for (const QChar c : alphabet)
                    values << values[i] + c;
            }
        }
    }
    QCOMPARE(values.size(), 1 + 5 + 25 + 125 + 625);

    IniDocument document = IniDocument::parse("[S]\nFirst=1\n");
    for (qsizetype i = 0; i < values.size(); ++i)
        document.setValue(QStringLiteral("S"), QStringLiteral("K%1").arg(i), values[i]);
    const IniDocument reread = IniDocument::parse(document.serialize());
    for (qsizetype i = 0; i < values.size(); ++i) {
        const std::optional<QString> got = reread.value(QStringLiteral("S"), QStringLiteral("K%1").arg(i));
        QVERIFY2(got && *got == values[i], qPrintable(QStringLiteral("value [%1]").arg(values[i])));
    }
}

void ProfileStoreTest::lineBreaksInValueBecomeSpaces()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    ProfileStore store(path);
    QVERIFY(store.WriteProfileString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("a\nb\r\nc\r")));
    QVERIFY(store.WriteProfileString(QStringLiteral("S"), QStringLiteral("Next"), QStringLiteral("n")));
    QCOMPARE(fileBytes(path), QByteArray("[S]\nK=\"a b  c \"\nNext=n\n"));
    QCOMPARE(ProfileStore(path).GetProfileString(QStringLiteral("S"), QStringLiteral("K"), kMissing),
             QStringLiteral("a b  c "));
}

void ProfileStoreTest::editKeepsOtherLines_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    const QByteArray head = "; Huemix settings\n"
                            "Orphan=1\n"
                            "\n"
                            "[Mixer]\n"
                            "  Red = 10   \n";
    const QByteArray tail = "green=20\n"
                            "not a key line\n"
                            "; about Other\n"
                            "\n"
                            "[Other]\n"
                            "Red=99\n";
    const QByteArray file = head + tail;

    QTest::newRow("existing key keeps spelling and indent")
        << file << "MIXER"
        << "red"
        << "11" << QByteArray(file).replace("  Red = 10   \n", "  Red = 11\n");
    QTest::newRow("existing key gets quoted value") << file << "Mixer"
                                                    << "Green"
                                                    << " x" << QByteArray(file).replace("green=20\n", "green=\" x\"\n");
    QTest::newRow("new key after last key of its section")
        << file << "mixer"
        << "Blue"
        << "5" << QByteArray(file).replace("green=20\n", "green=20\nBlue=5\n");
    QTest::newRow("new section at end of file") << file << "Window"
                                                << "Left"
                                                << "3" << file + "[Window]\nLeft=3\n";
    QTest::newRow("orphan key is not the section's") << file << "Other"
                                                     << "Orphan"
                                                     << "2" << file + "Orphan=2\n";
    QTest::newRow("new key into first of duplicate sections") << QByteArray("[S]\nA=1\n\n[S]\nB=2\n") << "S"
                                                              << "C"
                                                              << "3" << QByteArray("[S]\nA=1\nC=3\n\n[S]\nB=2\n");
    QTest::newRow("key of later duplicate section changed there") << QByteArray("[S]\nA=1\n\n[S]\nB=2\n") << "S"
                                                                  << "b"
                                                                  << "9" << QByteArray("[S]\nA=1\n\n[S]\nB=9\n");
    QTest::newRow("new key in section without keys") << QByteArray("[S]\n\n[T]\nX=1\n") << "S"
                                                     << "K"
                                                     << "v" << QByteArray("[S]\nK=v\n\n[T]\nX=1\n");
    QTest::newRow("quoted old value replaced") << QByteArray("[S]\nK=\"old\"\n") << "S"
                                               << "K"
                                               << "new" << QByteArray("[S]\nK=new\n");
    QTest::newRow("final line break added") << QByteArray("[S]\nA=1") << "S"
                                            << "A"
                                            << "2" << QByteArray("[S]\nA=2\n");
    QTest::newRow("empty file") << QByteArray() << "S"
                                << "K"
                                << "v" << QByteArray("[S]\nK=v\n");
    QTest::newRow("bom not written back") << QByteArray("\xEF\xBB\xBF[S]\nK=1\n") << "S"
                                          << "K"
                                          << "2" << QByteArray("[S]\nK=2\n");
    QTest::newRow("crlf new key") << QByteArray("[S]\r\nA=1\r\n\r\n[T]\r\n") << "S"
                                  << "B"
                                  << "2" << QByteArray("[S]\r\nA=1\r\nB=2\r\n\r\n[T]\r\n");
    QTest::newRow("crlf new section") << QByteArray("[S]\r\nA=1\r\n") << "T"
                                      << "B"
                                      << "2" << QByteArray("[S]\r\nA=1\r\n[T]\r\nB=2\r\n");
    QTest::newRow("other lines keep their own line breaks") << QByteArray("[S]\r\nA=1\nB=2\r\r\n") << "S"
                                                            << "A"
                                                            << "3" << QByteArray("[S]\r\nA=3\r\nB=2\r\r\n");
    QTest::newRow("old mac file stays cr") << QByteArray("[S]\rA=1\r") << "S"
                                           << "A"
                                           << "2" << QByteArray("[S]\rA=2\r");
}

void ProfileStoreTest::editKeepsOtherLines()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    QVERIFY(putFile(path, before));
    QVERIFY(ProfileStore(path).WriteProfileString(section, key, value));
    QCOMPARE(fileBytes(path), after);
}

// A file of the Windows program: read as code page 932, and the lines the
// program does not write stay in it; a line it writes becomes UTF-8.
void ProfileStoreTest::cp932LinesAreReadAndKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    QVERIFY(putFile(path, "[Template]\r\nName=" + kNihongoCp932 + "\r\nPath=C:\\colors\r\n"));

    ProfileStore store(path);
    const QString t = QStringLiteral("Template");
    QCOMPARE(store.GetProfileString(t, QStringLiteral("Name"), kMissing), QStringLiteral("日本語"));
    QCOMPARE(store.GetProfileString(t, QStringLiteral("Path"), kMissing), QStringLiteral("C:\\colors"));

    QVERIFY(store.WriteProfileInt(t, QStringLiteral("Count"), 3));
    QCOMPARE(fileBytes(path), "[Template]\r\nName=" + kNihongoCp932 + "\r\nPath=C:\\colors\r\nCount=3\r\n");
    QCOMPARE(ProfileStore(path).GetProfileString(t, QStringLiteral("Name"), kMissing), QStringLiteral("日本語"));

    QVERIFY(store.WriteProfileString(t, QStringLiteral("Name"), QStringLiteral("日本語")));
    QCOMPARE(fileBytes(path), QByteArray("[Template]\r\nName=\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\r\n"
                                         "Path=C:\\colors\r\nCount=3\r\n"));
    QCOMPARE(ProfileStore(path).GetProfileString(t, QStringLiteral("Name"), kMissing), QStringLiteral("日本語"));
}

// One line in another encoding changes the reading of that line alone, and
// every line the program does not write goes back byte for byte, its own
// line break included.
void ProfileStoreTest::mixedEncodingsAreReadLineByLine()
{
    const QByteArray memo = "\xE3\x83\xA1\xE3\x83\xA2"; // メモ in UTF-8
    const QByteArray before = "[Notes]\r\nMine=" + memo + "\r\nOld=" + kNihongoCp932 + "\nStray=\xFF\r\n[" + memo
                              + "]\r\n" + memo + "=" + memo;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    QVERIFY(putFile(path, before));

    ProfileStore store(path);
    const QString notes = QStringLiteral("Notes");
    QCOMPARE(store.GetProfileString(notes, QStringLiteral("Mine"), kMissing), QStringLiteral("メモ"));
    QCOMPARE(store.GetProfileString(notes, QStringLiteral("Old"), kMissing), QStringLiteral("日本語"));
    QCOMPARE(store.GetProfileString(notes, QStringLiteral("Stray"), kMissing), QStringLiteral("\uFFFD"));
    QCOMPARE(store.GetProfileString(QStringLiteral("メモ"), QStringLiteral("メモ"), kMissing), QStringLiteral("メモ"));

    QVERIFY(store.WriteProfileInt(QStringLiteral("Huemix"), QStringLiteral("PageSize"), 3));
    QCOMPARE(fileBytes(path), before + "\r\n[Huemix]\r\nPageSize=3\r\n");
}

void ProfileStoreTest::writeStartsFromFileOnDisk()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    QVERIFY(putFile(path, "[S]\nK=1\n"));

    ProfileStore store(path);
    QCOMPARE(store.GetProfileInt(QStringLiteral("S"), QStringLiteral("K"), 0), 1);

    // Another program changes the file: reads keep the copy read first...
    QVERIFY(putFile(path, "[S]\nK=2\nX=7\n"));
    QCOMPARE(store.GetProfileInt(QStringLiteral("S"), QStringLiteral("K"), 0), 1);

    // ...but a write starts from the file as it is now.
    QVERIFY(store.WriteProfileInt(QStringLiteral("S"), QStringLiteral("Y"), 3));
    QCOMPARE(fileBytes(path), QByteArray("[S]\nK=2\nX=7\nY=3\n"));
    QCOMPARE(store.GetProfileInt(QStringLiteral("S"), QStringLiteral("K"), 0), 2);
}

void ProfileStoreTest::folderIsCreatedAtFirstWrite()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config/huemix/settings.ini"));
    ProfileStore store(path);
    QVERIFY(store.WriteProfileString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v")));
    QCOMPARE(fileBytes(path), QByteArray("[S]\nK=v\n"));
}

void ProfileStoreTest::writeFailureLeavesFileUntouched_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("warning"); // what the log says, the system's reason included

    QTest::newRow("read-only folder") << int(WriteFailure::ReadOnlyFolder)
                                      << "cannot write the settings: .* \"Permission denied\"$";
    QTest::newRow("parent is a file") << int(WriteFailure::ParentIsFile)
                                      << "cannot read the settings, not written over: .* Not a directory$";
    QTest::newRow("target is a folder") << int(WriteFailure::TargetIsFolder) << "settings path is not a file";
    QTest::newRow("disk full") << int(WriteFailure::DiskFull)
                               << "writing the settings failed, the old file kept: .* \"File too large\"$";
}

void ProfileStoreTest::writeFailureLeavesFileUntouched()
{
    QFETCH(int, failure);
    QFETCH(QString, warning);

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("conf"));
    QVERIFY(QDir().mkpath(folder));
    const auto restorePermissions = qScopeGuard(
        [&folder] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    const QString existing = folder + QStringLiteral("/settings.ini");
    const QByteArray original = "; keep me\r\n[S]\r\nK=1\r\n";
    QVERIFY(putFile(existing, original));
    QString path = existing;
    QString value = QStringLiteral("2");

    switch (WriteFailure(failure)) {
    case WriteFailure::ReadOnlyFolder:
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        break;
    case WriteFailure::ParentIsFile:
        path = existing + QStringLiteral("/settings.ini");
        break;
    case WriteFailure::TargetIsFolder:
        path = folder;
        break;
    case WriteFailure::DiskFull:
        value = QString(64 * 1024, u'x');
        break;
    }
    const QStringList listing = folderListing(folder);

    // Asked for, the log tells why (and the test fails when it says nothing).
    QLoggingCategory::setFilterRules(QStringLiteral("huemix.settings.warning=true"));
    const auto quietAgain = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));

    const QString s = QStringLiteral("S");
    const QString k = QStringLiteral("K");
    const QString before = path == existing ? QStringLiteral("1") : kMissing;
    bool written = true;
    {
        ProfileStore store(path);
        QCOMPARE(store.GetProfileString(s, k, kMissing), before);
        if (WriteFailure(failure) == WriteFailure::DiskFull) {
            // A file size limit makes the write run out of room half way.
            const FileSizeLimit limit(4096);
            QVERIFY(limit.isSet());
            written = store.WriteProfileString(s, k, value);
        } else {
            written = store.WriteProfileString(s, k, value);
        }
        // The failed value is not what reads see afterwards.
        QCOMPARE(store.GetProfileString(s, k, kMissing), before);
    }
    QVERIFY(!written);
    QCOMPARE(fileBytes(existing), original);
    QCOMPARE(folderListing(folder), listing);
}

void ProfileStoreTest::settingsPathThatIsNoFile_data()
{
    QTest::addColumn<NoFile>("kind");
    QTest::newRow("a pipe") << NoFile::Fifo;
    QTest::newRow("a link to /dev/zero") << NoFile::LinkToDevZero;
    QTest::newRow("a socket") << NoFile::Socket;
    QTest::newRow("a file beyond the read limit") << NoFile::BeyondReadLimit;
}

// Unreadable, so the defaults, and never written over; the pipe is not
// waited on for a writer, the device not read for ever.
void ProfileStoreTest::settingsPathThatIsNoFile()
{
    QFETCH(NoFile, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.ini"));
    QVERIFY(makeNoFile(kind, path));
    const QString before = describe(path);
    const QStringList listing = folderListing(dir.path());

    QLoggingCategory::setFilterRules(QStringLiteral("huemix.settings.warning=true"));
    const auto quietAgain = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("settings")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("settings")));

    ProfileStore store(path);
    QCOMPARE(store.GetProfileInt(QStringLiteral("S"), QStringLiteral("K"), 7), 7);
    QVERIFY(!store.WriteProfileInt(QStringLiteral("S"), QStringLiteral("K"), 2));
    QCOMPARE(describe(path), before);
    QCOMPARE(folderListing(dir.path()), listing);
}

void ProfileStoreTest::batchWritesFileOnceAtEnd()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    const QString s = QStringLiteral("Mixer");

    {
        // A batch without writes does not create the file.
        ProfileStore store(path);
        ProfileStore::Batch batch(store);
        QCOMPARE(store.GetProfileInt(s, QStringLiteral("Red"), 4), 4);
    }
    QVERIFY(!QFileInfo::exists(path));

    const QByteArray original = "[Mixer]\nRed=1\n";
    QVERIFY(putFile(path, original));
    ProfileStore store(path);
    {
        ProfileStore::Batch batch(store);
        QVERIFY(store.WriteProfileInt(s, QStringLiteral("Red"), 10));
        QVERIFY(store.WriteProfileString(s, QStringLiteral("Name"), QStringLiteral(" sky ")));
        {
            ProfileStore::Batch inner(store);
            QVERIFY(store.WriteProfileInt(QStringLiteral("Window"), QStringLiteral("Left"), -3));
        }
        QCOMPARE(fileBytes(path), original);
        QCOMPARE(store.GetProfileInt(s, QStringLiteral("Red"), 0), 10);
        QCOMPARE(store.GetProfileString(s, QStringLiteral("Name"), kMissing), QStringLiteral(" sky "));
        QCOMPARE(store.GetProfileInt(QStringLiteral("Window"), QStringLiteral("Left"), 0), -3);

        // Written meanwhile by someone else: must survive the batch.
        QVERIFY(putFile(path, original + "[Other]\nX=1\n"));
    }
    QCOMPARE(fileBytes(path), QByteArray("[Mixer]\nRed=10\nName=\" sky \"\n[Other]\nX=1\n[Window]\nLeft=-3\n"));
    QCOMPARE(store.GetProfileInt(QStringLiteral("Other"), QStringLiteral("X"), 0), 1);
}

void ProfileStoreTest::batchReportsFailedWrite()
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    QVERIFY(putFile(blocker, "x"));

    ProfileStore store(blocker + QStringLiteral("/settings.ini"));
    ProfileStore::Batch batch(store);
    QVERIFY(store.WriteProfileInt(QStringLiteral("S"), QStringLiteral("K"), 1));
    QVERIFY(!batch.finish());
    QCOMPARE(fileBytes(blocker), QByteArray("x"));
}

void ProfileStoreTest::largeFileReadsAndWrites()
{
    const int sections = 2000;
    const int keys = 47;
    QStringList lines = largeFileLines(sections, keys);
    QCOMPARE(lines.size(), 100000);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    QVERIFY(putFile(path, joinLines(lines)));

    ProfileStore store(path);
    for (int i = 0; i < 60; ++i) {
        const int s = (i * 337) % sections;
        const int k = i % keys;
        QCOMPARE(store.GetProfileString(QStringLiteral("section%1").arg(s), QStringLiteral("KEY%1").arg(k), kMissing),
                 QStringLiteral("value %1-%2").arg(s).arg(k));
    }

    // Changes in place, one batched, plus a key new to a section in the
    // middle and a section new to the file.
    const auto lineOf = [](int s, int k) { return s * (keys + 3) + 1 + k; };
    {
        ProfileStore::Batch batch(store);
        for (int i = 0; i < 40; ++i) {
            const int s = (i * 53) % sections;
            QVERIFY(store.WriteProfileInt(QStringLiteral("Section%1").arg(s), QStringLiteral("Key%1").arg(i), i));
            lines[lineOf(s, i)] = QStringLiteral("Key%1 = %2").arg(i).arg(i);
        }
    }
    for (int i = 40; i < 48; ++i) {
        const int s = (i * 53) % sections;
        const int k = i % keys;
        QVERIFY(store.WriteProfileString(QStringLiteral("Section%1").arg(s), QStringLiteral("Key%1").arg(k),
                                         QStringLiteral("new")));
        lines[lineOf(s, k)] = QStringLiteral("Key%1 = new").arg(k);
    }
    QVERIFY(store.WriteProfileInt(QStringLiteral("Section1000"), QStringLiteral("Added"), 1));
    lines.insert(lineOf(1000, keys), QStringLiteral("Added=1"));
    QVERIFY(store.WriteProfileInt(QStringLiteral("Huemix"), QStringLiteral("Version"), 121));
    lines << QStringLiteral("[Huemix]") << QStringLiteral("Version=121");

    QCOMPARE(fileBytes(path), joinLines(lines));
    QCOMPARE(ProfileStore(path).GetProfileInt(QStringLiteral("Section1000"), QStringLiteral("Added"), 0), 1);
}

void ProfileStoreTest::defaultPath_data()
{
    QTest::addColumn<QByteArray>("configHome");
    QTest::addColumn<QString>("expected");

    QTest::newRow("absolute config home") << QByteArray("/etc/xdg-test") << QStringLiteral("/etc/xdg-test/Huemix.ini");
    QTest::newRow("relative config home ignored")
        << QByteArray("relative/dir") << QStringLiteral("/home/tester/.config/Huemix.ini");
    QTest::newRow("empty config home") << QByteArray() << QStringLiteral("/home/tester/.config/Huemix.ini");
}

void ProfileStoreTest::defaultPath()
{
    QFETCH(QByteArray, configHome);
    QFETCH(QString, expected);

    const QByteArray savedHome = qgetenv("HOME");
    const bool hadConfigHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray savedConfigHome = qgetenv("XDG_CONFIG_HOME");

    qputenv("HOME", "/home/tester");
    if (configHome.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", configHome);
    const QString path = ProfileStore::defaultPath(QStringLiteral("Huemix"));

    qputenv("HOME", savedHome);
    if (hadConfigHome)
        qputenv("XDG_CONFIG_HOME", savedConfigHome);
    else
        qunsetenv("XDG_CONFIG_HOME");

    QCOMPARE(path, expected);
}

// A file whose text (after its byte order mark) starts with U+FEFF: that
// character is text, so the first line is no section header, before and
// after the file is written back.
void ProfileStoreTest::textStartingWithZeroWidthSpaceSurvivesRewrite()
{
    const QByteArray file = "\xEF\xBB\xBF\xEF\xBB\xBF[Huemix]\nCopyFormat=hidden\n";
    IniDocument doc = IniDocument::parse(file);
    QCOMPARE(doc.value(QStringLiteral("Huemix"), QStringLiteral("CopyFormat")), std::nullopt);
    doc.setValue(QStringLiteral("Color"), QStringLiteral("RGB"), QStringLiteral("255"));
    const QByteArray written = doc.serialize();
    const IniDocument reread = IniDocument::parse(written);
    QCOMPARE(reread.value(QStringLiteral("Huemix"), QStringLiteral("CopyFormat")), std::nullopt);
    QCOMPARE(reread.value(QStringLiteral("Color"), QStringLiteral("RGB")), QStringLiteral("255"));
    QCOMPARE(reread.serialize(), written);
}

QTEST_GUILESS_MAIN(ProfileStoreTest)
#include "tst_profilestore.moc"
