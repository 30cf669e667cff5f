#include "MixerFixture.h"
#include "ModalAnswer.h"
#include "PaletteMessages.h"
#include "TestFiles.h"
#include "palette/PaletteFormat.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSlider>
#include <QTest>
#include <QUrl>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// Drops on the main dialog with real drag-and-drop data, the events sent as
// the window system's drag sends them: enter, then drop where it was taken.
class TestDrop final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dropped_data();
    void dropped();
};

namespace {

constexpr COLORREF kColor(0x123456); // red 0x56, green 0x34, blue 0x12
constexpr COLORREF kWhite(0xFFFFFF);
const Qt::DropActions kCopyOrMove = Qt::CopyAction | Qt::MoveAction;

// What the drop leaves: nothing changed; the cells of p.gpl; the colour and
// cells of p.pa; a new colour.
enum class Outcome { Nothing, GimpCells, PaContents, Color };

// What is dragged, and where to. File names without a scheme are files in
// the test's folder; a text "$FILE" is the first file's path, as file
// managers add it; each of `formats` holds some bytes.
struct Drag {
    QStringList urls;
    QString text; // null: none
    QStringList formats;
    Qt::DropActions actions = kCopyOrMove;
    bool shift = false; // held: the source proposes a move
    QString onto;       // a control, or the dialog's empty spot
    QString template1;  // typed into the first template's edit first, if any
};

struct Result {
    bool accepted = false;
    Outcome outcome = Outcome::Nothing;
    COLORREF color = kColor;
    QString message;
};

Drag files(const QStringList& names)
{
    Drag drag;
    drag.urls = names;
    return drag;
}
Drag file(const char* name) { return files({QString::fromUtf8(name)}); }
Drag text(const QString& text)
{
    Drag drag;
    drag.text = text;
    return drag;
}
Drag withTemplate(Drag drag, const char* typed)
{
    drag.template1 = QString::fromUtf8(typed);
    return drag;
}
Drag data(const char* format)
{
    Drag drag;
    drag.formats = QStringList{QString::fromLatin1(format)};
    return drag;
}
Drag withText(Drag drag, const QString& text)
{
    drag.text = text;
    return drag;
}
Drag only(Drag drag, Qt::DropActions actions)
{
    drag.actions = actions;
    return drag;
}
Drag shifted(Drag drag)
{
    drag.shift = true;
    return drag;
}
Drag onto(Drag drag, const char* control)
{
    drag.onto = QString::fromLatin1(control);
    return drag;
}

Result loads(Outcome outcome)
{
    return {true, outcome, outcome == Outcome::PaContents ? COLORREF(255, 0, 0) : kColor, {}};
}
Result setsColor(int red, int green, int blue) { return {true, Outcome::Color, COLORREF(red, green, blue), {}}; }
Result refused(const QString& message) { return {true, Outcome::Nothing, kColor, message}; }
Result notTaken() { return {}; }

QByteArray settings()
{
    return "[Huemix]\nColorMakerLoad=1\n[Color]\nRGB=" + QByteArray::number(kColor.packed()) + "\n";
}

// The files a drop may name, in dir.
bool makeFiles(const QTemporaryDir& dir)
{
    const QByteArray gimp = "GIMP Palette\nName: p\n 10  20  30\tone\n";
    const QByteArray pa = "255\r\n1\r\n" + QByteArray("16777215\r\n").repeated(39);
    const QDir d(dir.path());
    return writeFile(d.filePath(QStringLiteral("p.gpl")), gimp) && writeFile(d.filePath(QStringLiteral("P.GPL")), gimp)
           && writeFile(d.filePath(QStringLiteral("gimp.txt")), gimp)
           && writeFile(d.filePath(QStringLiteral("p.pa")), pa) && writeFile(d.filePath(QStringLiteral("pa.gpl")), pa)
           && writeFile(d.filePath(QStringLiteral("notes.dat")), pa)
           && writeFile(d.filePath(QStringLiteral("empty.gpl")), "GIMP Palette\n# no colour\n")
           && writeFile(d.filePath(QStringLiteral("p.css")), ":root { --one: rgb(10 20 30); }\n")
           && writeFile(d.filePath(QStringLiteral("p.txt")), "#0a141e\n")
           && writeFile(d.filePath(QStringLiteral("p.tokens")), "{\"one\": {\"$value\": \"#0a141e\"}}")
           && writeFile(d.filePath(QStringLiteral("jasc.bin")), "JASC-PAL\r\n0100\r\n1\r\n10 20 30\r\n")
           && writeFile(d.filePath(QStringLiteral("broken.ase")), QByteArray("ASEF\0\1\0\0\0\0\0\1\0\1", 14))
           && writeFile(d.filePath(QStringLiteral("notes.scss")), "$gap: 4px;\n")
           && writeFile(d.filePath(QStringLiteral("empty.pa")), QByteArray())
           && writeFile(d.filePath(QStringLiteral("short.pa")), "255\r\n1\r\n")
           && writeFile(d.filePath(QStringLiteral("default.pa")), "#!/usr/bin/pulseaudio -nF\n.fail\n")
           && writeFile(d.filePath(QStringLiteral("unreadable.pa")), "1\n")
           && QFile::setPermissions(d.filePath(QStringLiteral("unreadable.pa")), QFileDevice::WriteOwner)
           && d.mkdir(QStringLiteral("folder.pa"))
           && mkfifo(QFile::encodeName(d.filePath(QStringLiteral("fifo.gpl"))).constData(), 0600) == 0;
}

std::unique_ptr<QMimeData> mimeData(const QTemporaryDir& dir, const Drag& drag)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& url : drag.urls)
        urls << (url.contains(QLatin1String("://")) ? QUrl(url) : QUrl::fromLocalFile(dir.filePath(url)));
    if (!urls.isEmpty())
        data->setUrls(urls);
    if (drag.text == QLatin1String("$FILE"))
        data->setText(urls.first().toLocalFile());
    else if (drag.text == QLatin1String("$HUGE"))
        data->setText(QString(50 * 1024 * 1024 + 1, u'1'));
    else if (!drag.text.isNull())
        data->setText(drag.text);
    for (const QString& format : drag.formats)
        data->setData(format, "<b>#3399ff</b>");
    return data;
}

} // namespace

Q_DECLARE_METATYPE(Drag)
Q_DECLARE_METATYPE(Result)

void TestDrop::initTestCase() { initMixerTestCase(); }

void TestDrop::dropped_data()
{
    QTest::addColumn<Drag>("drag");
    QTest::addColumn<Result>("result");
    const auto gimp = Outcome::GimpCells;
    const auto pa = Outcome::PaContents;

    // Files: loaded as Load loads them, the content deciding the reader.
    QTest::newRow("GIMP palette") << file("p.gpl") << loads(gimp);
    QTest::newRow(".pa file") << file("p.pa") << loads(pa);
    QTest::newRow("upper-case .GPL") << file("P.GPL") << loads(gimp);
    QTest::newRow("GIMP palette named .txt") << file("gimp.txt") << loads(gimp);
    QTest::newRow(".pa file named .gpl") << file("pa.gpl") << loads(pa);
    QTest::newRow("file manager: path as text too")
        << only(withText(file("p.gpl"), QStringLiteral("$FILE")), Qt::CopyAction) << loads(gimp);
    QTest::newRow("Shift held: a copy all the same") << shifted(file("p.gpl")) << loads(gimp);
    QTest::newRow("onto a label") << onto(file("p.gpl"), "LabelRed") << loads(gimp);
    QTest::newRow("onto the read-only code") << onto(file("p.gpl"), "IDC_EDIT_CODE") << loads(gimp);
    // The other formats: by their names, or by a signature.
    QTest::newRow("CSS custom properties") << file("p.css") << loads(gimp);
    QTest::newRow("a list of codes") << file("p.txt") << loads(gimp);
    QTest::newRow("design tokens") << file("p.tokens") << loads(gimp);
    QTest::newRow("JASC palette by its header") << file("jasc.bin") << loads(gimp);
    QTest::newRow("broken swatches") << file("broken.ase") << refused(kFormatError);
    QTest::newRow("SCSS without a colour") << file("notes.scss") << refused(kFormatError);
    // Taken, then refused with Load's messages; nothing changes.
    QTest::newRow("GIMP palette without colours") << file("empty.gpl") << refused(kFormatError);
    QTest::newRow("empty .pa") << file("empty.pa") << refused(kFormatError);
    QTest::newRow("unreadable .pa") << file("unreadable.pa") << refused(kCannotOpen);
    // A file from outside must be a whole palette, not any text that Load's
    // lenient reading would make cells of.
    QTest::newRow(".pa of two lines") << file("short.pa") << refused(kFormatError);
    QTest::newRow("a PulseAudio script") << file("default.pa") << refused(kFormatError);
    // Not taken: the cursor says so, and nothing changes.
    QTest::newRow("other file") << file("notes.dat") << notTaken();
    QTest::newRow("two palettes") << files({QStringLiteral("p.gpl"), QStringLiteral("p.pa")}) << notTaken();
    QTest::newRow("folder named .pa") << file("folder.pa") << notTaken();
    QTest::newRow("pipe named .gpl") << file("fifo.gpl") << notTaken();
    QTest::newRow("missing file") << file("missing.gpl") << notTaken();
    QTest::newRow("remote palette") << file("https://example.com/p.gpl") << notTaken();
    QTest::newRow("move only") << only(file("p.gpl"), Qt::MoveAction) << notTaken();
    // Text: a colour in any form the colour input reads, the templates
    // included as their edits show them.
    QTest::newRow("#rrggbb") << text(QStringLiteral("#3399ff")) << setsColor(0x33, 0x99, 0xff);
    QTest::newRow("rgb() with blanks and a line end")
        << text(QStringLiteral("  rgb(51, 153, 255)\r\n")) << setsColor(51, 153, 255);
    QTest::newRow("colour name") << text(QStringLiteral("CornflowerBlue")) << setsColor(100, 149, 237);
    QTest::newRow("default template 4") << text(QStringLiteral("RGB(51, 153, 255)")) << setsColor(51, 153, 255);
    QTest::newRow("default template 5") << text(QStringLiteral("RGB(0x33, 0x99, 0xff)")) << setsColor(51, 153, 255);
    QTest::newRow("template typed, not yet stored")
        << withTemplate(text(QStringLiteral("色[1|2|3]")), "色[$r|$g|$b]") << setsColor(1, 2, 3);
    QTest::newRow("the selected template before the colour forms")
        << withTemplate(text(QStringLiteral("51, 153, 255")), "$b, $g, $r") << setsColor(255, 153, 51);
    QTest::newRow("a new form") << text(QStringLiteral("hsl(210 100% 60%)")) << setsColor(51, 153, 255);
    QTest::newRow("text, Shift held: a copy all the same")
        << shifted(text(QStringLiteral("#3399ff"))) << setsColor(0x33, 0x99, 0xff);
    QTest::newRow("text onto a trackbar")
        << onto(text(QStringLiteral("#010203")), "IDC_SLIDER_GREEN") << setsColor(1, 2, 3);
    // Text that names none: its start is quoted, the colour stays.
    QTest::newRow("words") << text(QStringLiteral("hello")) << refused(QStringLiteral("Not a colour: \"hello\""));
    QTest::newRow("numbers and percentages mixed")
        << text(QStringLiteral("rgb(10%, 20, 30%)")) << refused(QStringLiteral("Not a colour: \"rgb(10%, 20, 30%)\""));
    QTest::newRow("a template reads it in more than one way")
        << withTemplate(text(QStringLiteral("101112")), "$r$g$b")
        << refused(QStringLiteral("Template 1 reads this in more than one way: \"101112\""));
    QTest::newRow("empty text") << text(QStringLiteral("")) << refused(QStringLiteral("Not a colour: \"\""));
    QTest::newRow("lines on one line, blanks around dropped")
        << text(QStringLiteral("\n  no\r\ncolour\rhere\n\n"))
        << refused(QStringLiteral("Not a colour: \"no colour here\""));
    QTest::newRow("control characters written out")
        << text(QStringLiteral("\x1b[31mred")) << refused(QStringLiteral("Not a colour: \"\\x1b[31mred\""));
    QTest::newRow("1 MB of text, cut to its start")
        << text(QStringLiteral("0123456789").repeated(100000))
        << refused(QStringLiteral("Not a colour: \"%1\u2026\"").arg(QStringLiteral("0123456789").repeated(4)));
    QTest::newRow("text beyond the limit")
        << text(QStringLiteral("$HUGE")) << refused(QStringLiteral("The dropped text is too large to be a colour."));
    QTest::newRow("a link from a browser")
        << withText(file("https://example.com/#3399ff"), QStringLiteral("#3399ff")) << notTaken();
    QTest::newRow("text, move only") << only(text(QStringLiteral("#3399ff")), Qt::MoveAction) << notTaken();
    QTest::newRow("HTML without plain text") << data("text/html") << notTaken();
    QTest::newRow("an image") << data("image/png") << notTaken();
    QTest::newRow("nothing at all") << Drag() << notTaken();
}

void TestDrop::dropped()
{
    QFETCH(Drag, drag);
    QFETCH(Result, result);
    if (drag.urls.contains(QStringLiteral("unreadable.pa")) && geteuid() == 0)
        QSKIP("root reads every file");
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir));
    MixerFixture fx(settings());
    fx.open();
    huemix::PaletteCells before;
    for (int i = 0; i < 40; ++i)
        before[i] = COLORREF(0x010203u * static_cast<std::uint32_t>(i + 1));
    fx.dlg().SetPalette(before);
    fx.dlg().OnPaint();
    const QString storedTemplate = fx.dlg().CopyFormat(0);
    if (!drag.template1.isEmpty())
        fx.find<QLineEdit>("IDC_COPYFORMAT1").setText(drag.template1);

    QWidget* target = drag.onto.isEmpty() ? &fx.dlg() : fx.dlg().findChild<QWidget*>(drag.onto);
    QVERIFY(target);
    const QPoint at = drag.onto.isEmpty() ? emptySpot() : target->rect().center();
    const std::unique_ptr<QMimeData> data = mimeData(dir, drag);
    const Qt::KeyboardModifiers modifiers = drag.shift ? Qt::ShiftModifier : Qt::NoModifier;
    QDragEnterEvent enter(at, drag.actions, data.get(), Qt::LeftButton, modifiers);
    QApplication::sendEvent(target, &enter);
    QCOMPARE(enter.isAccepted(), result.accepted);
    if (result.accepted) {
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
        QDropEvent drop(at, drag.actions, data.get(), Qt::LeftButton, modifiers);
        // The drop itself only takes the data: the work, and any message,
        // come after it has returned to the source.
        QCOMPARE(messageShownBy([&] { QApplication::sendEvent(target, &drop); }), QString());
        QVERIFY(drop.isAccepted());
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
        QVERIFY(fx.dlg().Palette() == before);
        QCOMPARE(fx.trackbarColor(), kColor);
    }
    QCOMPARE(messageShownBy([] { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }), result.message);

    huemix::PaletteCells cells = before;
    if (result.outcome == Outcome::GimpCells) {
        cells[0] = COLORREF(10, 20, 30);
    } else if (result.outcome == Outcome::PaContents) {
        cells.fill(kWhite);
        cells[0] = COLORREF(1, 0, 0);
    }
    QVERIFY(fx.dlg().Palette() == cells);
    QCOMPARE(fx.cellFill(0), onScreen(cells[0]));
    QCOMPARE(fx.trackbarColor(), result.color);
    QCOMPARE(fx.previewFill(), onScreen(result.color));
    QCOMPARE(fx.dlg().CopyFormat(0), storedTemplate);
}

QTEST_MAIN(TestDrop)
#include "tst_drop.moc"
