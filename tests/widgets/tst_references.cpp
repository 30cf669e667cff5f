// Reference colours on the real main dialog: a file of each kind chosen from
// the context menu, the nearest reference for screen readers, in the details
// window and as Copy as's last item in the file's own syntax; the path kept in
// the settings and read at the next start; the file read again when it is
// written or replaced; a file without colours refused; the same file chosen,
// cleared or left as it was from the options dialog.

#include "MixerFixture.h"
#include "ModalAnswer.h"
#include "TestFiles.h"
#include "app/OptionDlg.h"
#include "details/DetailsDlg.h"
#include "dialogkit/FileDialog.h"
#include "making/ReferenceFile.h"
#include "widgets/PreviewWidget.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <functional>

class TestReferences final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void eachKindOfFile_data();
    void eachKindOfFile();
    void keptOverARestart();
    void readAgainWhenChanged_data();
    void readAgainWhenChanged();
    void aFileWithoutColoursIsRefused();
    void aThousandsLongFile();
    void inTheOptionsDialog_data();
    void inTheOptionsDialog();
    void theFileDialogListsEveryFormat();
};

namespace {

constexpr COLORREF kBrand(0x3b, 0x82, 0xf6);
constexpr COLORREF kNearBrand(0x3c, 0x84, 0xf0);

QByteArray settings() { return "[Color]\nRGB=" + QByteArray::number(kBrand.packed()) + "\n"; }

QString previewDescription(MixerFixture& fx) { return fx.find<PreviewWidget>("PreviewArea").accessibleDescription(); }

QMenu* openMenu(MixerFixture& fx)
{
    QTest::mouseClick(fx.dlg().windowHandle(), Qt::RightButton, {}, emptySpot());
    auto* menu = fx.dlg().findChild<QMenu*>(QStringLiteral("ContextMenu"));
    return menu && menu->isVisible() ? menu : nullptr;
}

// Reference colours… chosen by its letter, the file dialog answered with path.
void chooseReferences(MixerFixture& fx, const QString& path)
{
    CFileDialog::SetNextAnswer(path);
    QMenu* menu = openMenu(fx);
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_R);
    QTRY_VERIFY(!menu->isVisible());
}

QString nearestCopyItem(MixerFixture& fx)
{
    QMenu* menu = openMenu(fx);
    if (!menu)
        return QStringLiteral("<no menu>");
    auto* item = fx.dlg().findChild<QAction*>(QStringLiteral("CopyAsNearestReference"));
    const QString text = item ? item->data().toString() : QString();
    menu->close();
    return text;
}

// The brand blue and a red beside other colours, in each kind of file.
struct Kind {
    const char* file;
    QByteArray text;
    const char* shown;  // the brand blue's name as the file's kind shows it
    const char* copied; // and as Copy as writes it
};

} // namespace

void TestReferences::initTestCase() { initMixerTestCase(); }

void TestReferences::eachKindOfFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("copied");
    const Kind kinds[] = {
        {"brand.gpl", "GIMP Palette\nName: Brand\n#\n239  68  68\tred 500\n 59 130 246\tbrand 500\n", "brand 500",
         "brand 500"},
        {"tokens.css", ":root {\n  --red-500: #ef4444;\n  --brand-500: rgb(59 130 246);\n  --space: 4px;\n}\n",
         "--brand-500", "var(--brand-500)"},
        {"_tokens.scss", "$red-500: #ef4444;\n$brand-500: #3b82f6 !default;\n$gap: 4px;\n", "$brand-500", "$brand-500"},
        {"tailwind.config.js",
         "module.exports = {\n  theme: {\n    extend: {\n      spacing: { '4': '1rem' },\n      colors: {\n"
         "        red: { 500: '#ef4444' },\n        brand: { DEFAULT: '#3b82f6', 900: \"#1e3a8a\" },\n"
         "      },\n    },\n  },\n};\n",
         "brand", "brand"},
        {"tokens.json",
         "{\"color\": {\"red\": {\"500\": {\"$type\": \"color\", \"$value\": \"#ef4444\"}},\n"
         " \"brand\": {\"500\": {\"$type\": \"color\", \"$value\": \"#3b82f6\"}}},\n"
         " \"size\": {\"1\": {\"$value\": \"4px\"}}}",
         "color.brand.500", "{color.brand.500}"},
        {"style-dictionary.json",
         "{\"color\": {\"brand\": {\"500\": {\"value\": \"#3b82f6\"}}, \"red\": {\"value\": \"#ef4444\"}}}",
         "color.brand.500", "{color.brand.500}"},
        // No names: the code stands for one.
        {"brand.pal", "JASC-PAL\r\n0100\r\n2\r\n239 68 68\r\n59 130 246\r\n", "#3B82F6", "#3B82F6"},
    };
    for (const Kind& kind : kinds)
        QTest::newRow(kind.file) << kind.file << kind.text << kind.shown << kind.copied;
}

// The exact colour is "= name"; a near one "≈ name, ΔE" and deltaEOK times
// 100, as the nearest is measured; a red takes the red.
void TestReferences::eachKindOfFile()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, text);
    QFETCH(QString, shown);
    QFETCH(QString, copied);
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    QVERIFY(writeFile(path, text));
    MixerFixture fx(settings());
    fx.open();
    QCOMPARE(previewDescription(fx), QStringLiteral("#3B82F6"));
    QCOMPARE(nearestCopyItem(fx), QString());

    chooseReferences(fx, path);

    QCOMPARE(previewDescription(fx), QStringLiteral("#3B82F6, = ") + shown);
    QCOMPARE(nearestCopyItem(fx), copied);
    fx.dlg().SelectColor(kNearBrand);
    const auto nearest = huemix::readReferenceColors(text).nearest(kNearBrand);
    QVERIFY(nearest && !nearest->exact);
    QVERIFY(nearest->distance > 0.001 && nearest->distance < 0.05);
    QCOMPARE(
        previewDescription(fx),
        QStringLiteral("#3C84F0, \u2248 %1, \u0394E %2").arg(shown, QString::number(nearest->distance * 100, 'f', 1)));
    QCOMPARE(nearestCopyItem(fx), copied);
    // The details window shows it beside the colour's own name.
    fx.dlg().OnColorDetails();
    auto* details = fx.dlg().findChild<CDetailsDlg*>();
    QVERIFY(details);
    bool shownThere = false;
    for (const QLabel* label : details->findChildren<QLabel*>())
        shownThere = shownThere || label->text().contains(shown);
    QVERIFY(shownThere);
    // Copy as's item copies it.
    QMenu* menu = openMenu(fx);
    QVERIFY(menu);
    auto* copyAs = fx.dlg().findChild<QMenu*>(QStringLiteral("CopyAsMenu"));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copyAs->menuAction()).center());
    QTRY_VERIFY(copyAs->isVisible());
    auto* item = copyAs->findChild<QAction*>(QStringLiteral("CopyAsNearestReference"));
    QTest::mouseClick(copyAs, Qt::LeftButton, {}, copyAs->actionGeometry(item).center());
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), copied);
    // A red takes the red.
    fx.dlg().SelectColor(COLORREF(0xef, 0x44, 0x44));
    QVERIFY2(!previewDescription(fx).contains(QLatin1String("brand")), qPrintable(previewDescription(fx)));
    QVERIFY(previewDescription(fx).contains(QLatin1String(", = ")));
}

// The path in a section of its own; the next start reads the file again,
// the other settings as they were.
void TestReferences::keptOverARestart()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tokens.css"));
    QVERIFY(writeFile(path, "--brand-500: #3b82f6;\n"));
    MixerFixture fx(settings());
    fx.open();
    chooseReferences(fx, path);
    QCOMPARE(fx.storedValue(QStringLiteral("ReferenceColors"), QStringLiteral("File")), path);
    QCOMPARE(fx.storedValue(QStringLiteral("Color"), QStringLiteral("RGB")), QString::number(kBrand.packed()));
    fx.restart();
    fx.open();
    QTRY_COMPARE(previewDescription(fx), QStringLiteral("#3B82F6, = --brand-500"));
}

void TestReferences::readAgainWhenChanged_data()
{
    QTest::addColumn<bool>("byRename");
    QTest::addColumn<bool>("afterAnother"); // chosen after another file: the watch follows
    QTest::newRow("written in place") << false << false;
    QTest::newRow("replaced by a rename") << true << false;
    QTest::newRow("written in place, chosen after another file") << false << true;
}

void TestReferences::readAgainWhenChanged()
{
    QFETCH(bool, byRename);
    QFETCH(bool, afterAnother);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tokens.css"));
    const QString other = dir.filePath(QStringLiteral("other.css"));
    QVERIFY(writeFile(path, "--brand-500: #3b82f6;\n"));
    QVERIFY(writeFile(other, "--other: #3b82f6;\n"));
    MixerFixture fx(settings());
    fx.open();
    if (afterAnother)
        chooseReferences(fx, other);
    chooseReferences(fx, path);
    QCOMPARE(previewDescription(fx), QStringLiteral("#3B82F6, = --brand-500"));
    for (const char* name : {"primary", "accent"}) {
        const QByteArray text = "--" + QByteArray(name) + ": #3b82f6;\n";
        if (byRename) {
            const QString next = dir.filePath(QStringLiteral("tokens.css.new"));
            QVERIFY(writeFile(next, text));
            QVERIFY(::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()) == 0);
        } else {
            QVERIFY(writeFile(path, text));
        }
        QTRY_COMPARE(previewDescription(fx), QStringLiteral("#3B82F6, = --") + QLatin1String(name));
    }
}

// With a message; the colours read before stay.
void TestReferences::aFileWithoutColoursIsRefused()
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.scss"));
    const QString bad = dir.filePath(QStringLiteral("empty.css"));
    QVERIFY(writeFile(good, "$brand: #3b82f6;\n"));
    QVERIFY(writeFile(bad, ":root { --gap: 4px; }\n"));
    MixerFixture fx(settings());
    fx.open();
    chooseReferences(fx, good);
    QCOMPARE(messageShownBy([&] { chooseReferences(fx, bad); }),
             bad + QStringLiteral(" holds no colour that can be read."));
    QCOMPARE(previewDescription(fx), QStringLiteral("#3B82F6, = $brand"));
    QCOMPARE(fx.storedValue(QStringLiteral("ReferenceColors"), QStringLiteral("File")), good);
}

// Beyond forty, up to the limit: the last of 5,000 is found.
void TestReferences::aThousandsLongFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("many.gpl"));
    QByteArray text = "GIMP Palette\n";
    for (int i = 0; i < 5000; ++i)
        text +=
            QByteArray::number(i % 256) + " " + QByteArray::number(i / 256) + " 7\tc" + QByteArray::number(i) + "\n";
    QVERIFY(writeFile(path, text));
    MixerFixture fx(settings());
    fx.open();
    chooseReferences(fx, path);
    fx.dlg().SelectColor(COLORREF(4999 % 256, 4999 / 256, 7));
    QCOMPARE(previewDescription(fx), QStringLiteral("#871307, = c4999"));
}

void TestReferences::inTheOptionsDialog_data()
{
    QTest::addColumn<QString>("before"); // the file in use when the dialog opens, "" for none
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shown"); // what the field shows then
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("after"); // the file in use after the dialog
    const QString none;
    const QString a = QStringLiteral("a"), b = QStringLiteral("b");
    QTest::newRow("chosen, OK") << none << QStringList{a} << a << true << a;
    QTest::newRow("chosen, Cancel") << none << QStringList{a} << a << false << none;
    QTest::newRow("another chosen, OK") << a << QStringList{b} << b << true << b;
    QTest::newRow("cleared, OK") << a << QStringList{QStringLiteral("clear")} << none << true << none;
    QTest::newRow("cleared, Cancel") << a << QStringList{QStringLiteral("clear")} << none << false << a;
    QTest::newRow("chosen then cleared, OK") << none << QStringList{a, QStringLiteral("clear")} << none << true << none;
    QTest::newRow("a file without colours refused") << a << QStringList{QStringLiteral("bad")} << a << true << a;
    QTest::newRow("Choose cancelled") << a << QStringList{QStringLiteral("cancel")} << a << true << a;
    QTest::newRow("nothing changed, OK") << a << QStringList() << a << true << a;
}

// The row shows the file in use or none; Choose and Clear change what OK
// then takes, as the menu's item takes a file (the same settings key, the
// same message for a file without colours); Cancel leaves it as it was.
void TestReferences::inTheOptionsDialog()
{
    QFETCH(QString, before);
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);
    QFETCH(bool, ok);
    QFETCH(QString, after);
    QTemporaryDir dir;
    const std::map<QString, std::pair<QString, QString>> files = {
        {QStringLiteral("a"), {dir.filePath(QStringLiteral("a.css")), QStringLiteral("--brand-500")}},
        {QStringLiteral("b"), {dir.filePath(QStringLiteral("b.scss")), QStringLiteral("$brand")}},
        {QStringLiteral("bad"), {dir.filePath(QStringLiteral("bad.css")), QString()}},
    };
    QVERIFY(writeFile(files.at(QStringLiteral("a")).first, "--brand-500: #3b82f6;\n"));
    QVERIFY(writeFile(files.at(QStringLiteral("b")).first, "$brand: #3b82f6;\n"));
    QVERIFY(writeFile(files.at(QStringLiteral("bad")).first, ":root { --gap: 4px; }\n"));
    const auto pathOf = [&files](const QString& key) { return key.isEmpty() ? QString() : files.at(key).first; };
    const auto described = [&files](const QString& key) {
        return key.isEmpty() ? QStringLiteral("#3B82F6") : QStringLiteral("#3B82F6, = ") + files.at(key).second;
    };
    QByteArray start = settings();
    if (!before.isEmpty())
        start += "[ReferenceColors]\nFile=" + pathOf(before).toUtf8() + "\n";
    MixerFixture fx(start);
    fx.open();
    QTRY_COMPARE(previewDescription(fx), described(before));

    answerModal<COptionDlg>(
        [&fx] { QTest::mouseClick(&fx.find<QPushButton>("IDC_OPTION"), Qt::LeftButton); },
        [&](COptionDlg* dlg) {
            auto* field = dlg->findChild<QLineEdit*>(QStringLiteral("IDC_OPT_REFERENCEFILE"));
            auto* choose = dlg->findChild<QPushButton*>(QStringLiteral("IDC_OPT_REFERENCECHOOSE"));
            auto* clear = dlg->findChild<QPushButton*>(QStringLiteral("IDC_OPT_REFERENCECLEAR"));
            QVERIFY(field && choose && clear);
            QVERIFY(field->isReadOnly());
            QCOMPARE(field->accessibleName(), QStringLiteral("Reference colours"));
            const auto fieldShows = [&](const QString& key) {
                QCOMPARE(field->text(), key.isEmpty() ? QStringLiteral("None") : QDir::toNativeSeparators(pathOf(key)));
                QCOMPARE(clear->isEnabled(), !key.isEmpty());
            };
            fieldShows(before);
            for (const QString& step : steps) {
                if (step == QLatin1String("clear")) {
                    QTest::mouseClick(clear, Qt::LeftButton);
                } else if (step == QLatin1String("bad")) {
                    CFileDialog::SetNextAnswer(pathOf(step));
                    QCOMPARE(messageShownBy([choose] { QTest::mouseClick(choose, Qt::LeftButton); }),
                             pathOf(step) + QStringLiteral(" holds no colour that can be read."));
                } else {
                    CFileDialog::SetNextAnswer(step == QLatin1String("cancel") ? QString() : pathOf(step));
                    QTest::mouseClick(choose, Qt::LeftButton);
                }
            }
            fieldShows(shown);
            // Nothing is taken before OK.
            QCOMPARE(previewDescription(fx), described(before));
            QTest::mouseClick(dlg->findChild<QPushButton*>(ok ? QStringLiteral("IDOK") : QStringLiteral("IDCANCEL")),
                              Qt::LeftButton);
        });
    QCOMPARE(fx.storedValue(QStringLiteral("ReferenceColors"), QStringLiteral("File")), pathOf(after));
    QCOMPARE(previewDescription(fx), described(after));
    // The next start reads the same.
    fx.restart();
    fx.open();
    QTRY_COMPARE(previewDescription(fx), described(after));
}

// Its first type holds every palette format's extension and the Tailwind
// config's; the same dialog from the options.
void TestReferences::theFileDialogListsEveryFormat()
{
    MixerFixture fx(settings());
    fx.open();
    const auto typesOf = [](const std::function<void()>& open) {
        QStringList filters;
        answerModal<QFileDialog>(open, [&filters](QFileDialog* dialog) {
            filters = dialog->nameFilters();
            dismiss(dialog);
        });
        return filters;
    };
    const QStringList fromMenu = typesOf([&fx] {
        QMenu* menu = openMenu(fx);
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key_R);
    });
    QVERIFY(!fromMenu.isEmpty());
    for (const char* pattern : {"*.gpl", "*.ase", "*.aco", "*.soc", "*.kpl", "*.pal", "*.css", "*.scss", "*.json",
                                "*.tokens", "*.txt", "*.pa", "*.js"})
        QVERIFY2(fromMenu.front().contains(QLatin1String(pattern) + QLatin1Char(' '))
                     || fromMenu.front().contains(QLatin1String(pattern) + QLatin1Char(')')),
                 qPrintable(fromMenu.front()));
    QStringList fromOptions;
    answerModal<COptionDlg>([&fx] { QTest::mouseClick(&fx.find<QPushButton>("IDC_OPTION"), Qt::LeftButton); },
                            [&](COptionDlg* dlg) {
                                fromOptions = typesOf([dlg] {
                                    QTest::mouseClick(
                                        dlg->findChild<QPushButton*>(QStringLiteral("IDC_OPT_REFERENCECHOOSE")),
                                        Qt::LeftButton);
                                });
                                dismiss(dlg);
                            });
    QCOMPARE(fromOptions, fromMenu);
}

QTEST_MAIN(TestReferences)
#include "tst_references.moc"
