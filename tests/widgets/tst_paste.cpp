#include "MixerFixture.h"
#include "ModalAnswer.h"
#include "mixer/ColorRef.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

// Ctrl+V outside the template edits: the clipboard's text as the colour.
class TestPaste final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pasteKeyMakesTheColorCurrent_data();
    void pasteKeyMakesTheColorCurrent();
    void refusedPasteSaysWhyAndKeepsTheColor_data();
    void refusedPasteSaysWhyAndKeepsTheColor();
    void pasteKeyInATemplateEditPastesText_data();
    void pasteKeyInATemplateEditPastesText();
    void templatesAsShownComeFirst_data();
    void templatesAsShownComeFirst();
};

namespace {

// Red 0x12, green 0x34, blue 0x56, with the panel open; template 2 is Japanese.
const QByteArray kSettings = "[Huemix]\nExWindow=1\nCopyFormat2=色は$r、$g、$b\n[Color]\nRGB=5649426\n";
constexpr QRgb kStartColor = 0x123456;

QRgb currentColor(MixerFixture& fx)
{
    return qRgb(fx.find<QSlider>(kTrackbars[0]).value(), fx.find<QSlider>(kTrackbars[1]).value(),
                fx.find<QSlider>(kTrackbars[2]).value())
           & 0xFFFFFF;
}

QStringList templateTexts(MixerFixture& fx)
{
    QStringList texts;
    for (const char* name : kTemplateEdits)
        texts << fx.textOf(name);
    return texts;
}

// What the clipboard holds before the key.
enum class Clipboard { Text, Cleared, Image };

void fillClipboard(Clipboard kind, const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    switch (kind) {
    case Clipboard::Text:
        clipboard->setText(text);
        break;
    case Clipboard::Cleared:
        clipboard->clear();
        break;
    case Clipboard::Image: {
        auto* data = new QMimeData;
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        data->setImageData(image);
        clipboard->setMimeData(data);
        break;
    }
    }
}

void pressOn(MixerFixture& fx, const char* focus, QKeyCombination key)
{
    QWidget* widget = &fx.find<QWidget>(focus);
    widget->setFocus();
    QCOMPARE(QApplication::focusWidget(), widget);
    QTest::keyClick(widget, key.key(), key.keyboardModifiers());
}

const QKeyCombination kCtrlV = Qt::ControlModifier | Qt::Key_V;

} // namespace

Q_DECLARE_METATYPE(Clipboard)

void TestPaste::initTestCase() { initMixerTestCase(); }

void TestPaste::pasteKeyMakesTheColorCurrent_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<int>("typedEdit"); // -1: no template typed before the key
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QRgb>("color");

    const QKeyCombination shiftInsert = Qt::ShiftModifier | Qt::Key_Insert;
    QTest::newRow("code on a trackbar") << kTrackbars[0] << kCtrlV << -1 << ""
                                        << "#3399ff" << 0x3399ffu;
    QTest::newRow("Shift+Insert on a trackbar") << kTrackbars[2] << shiftInsert << -1 << ""
                                                << "#3399ff" << 0x3399ffu;
    QTest::newRow("css on a button") << "IDC_COPY" << kCtrlV << -1 << ""
                                     << "rgb(51, 153, 255)" << 0x3399ffu;
    QTest::newRow("name on the code display") << "IDC_EDIT_CODE" << kCtrlV << -1 << ""
                                              << "CornflowerBlue" << 0x6495edu;
    QTest::newRow("numbers on a value display") << "IDC_EDIT_RED" << kCtrlV << -1 << ""
                                                << "51 153 255" << 0x3399ffu;
    QTest::newRow("template 4 on a radio button") << kTemplateRadios[0] << kCtrlV << -1 << ""
                                                  << "\r\n RGB(51, 153, 255) \r\n"
                                                  << 0x3399ffu;
    QTest::newRow("template 5") << kTrackbars[1] << kCtrlV << -1 << ""
                                << "RGB(0x33, 0x99, 0xFF)" << 0x3399ffu;
    QTest::newRow("Japanese template from the settings") << kTrackbars[0] << kCtrlV << -1 << ""
                                                         << "色は51、153、255" << 0x3399ffu;
    QTest::newRow("out of range, clamped as CSS has it") << kTrackbars[0] << kCtrlV << -1 << ""
                                                         << "RGB(51, 153, 300)" << 0x3399ffu;
    QTest::newRow("template typed and not yet saved") << kTrackbars[0] << kCtrlV << 2 << "c=$r/$g/$b;"
                                                      << "c=1/2/3;" << 0x010203u;
}

// The colour becomes current as a cell recall makes it: trackbars, value
// fields, code and preview. The templates, the palette and the clipboard stay.
void TestPaste::pasteKeyMakesTheColorCurrent()
{
    QFETCH(QString, focus);
    QFETCH(QKeyCombination, key);
    QFETCH(int, typedEdit);
    QFETCH(QString, typed);
    QFETCH(QString, clipboard);
    QFETCH(QRgb, color);

    MixerFixture fx(kSettings);
    fx.open();
    if (typedEdit >= 0)
        fx.find<QLineEdit>(kTemplateEdits[typedEdit]).setText(typed);
    const QStringList templates = templateTexts(fx);
    const auto palette = fx.dlg().Palette();
    fillClipboard(Clipboard::Text, clipboard);

    const QString message = messageShownBy([&] { pressOn(fx, focus.toLatin1().constData(), key); });

    QCOMPARE(message, QString());
    QCOMPARE(currentColor(fx), color);
    QCOMPARE(fx.textOf("IDC_EDIT_RED"), QString::number(qRed(color)));
    QCOMPARE(fx.textOf("IDC_EDIT_BLUE"), QString::number(qBlue(color)));
    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), QStringLiteral("#%1").arg(color, 6, 16, QLatin1Char('0')).toUpper());
    QCOMPARE(fx.previewFill(), color);
    QCOMPARE(templateTexts(fx), templates);
    QCOMPARE(fx.dlg().Palette(), palette);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

void TestPaste::refusedPasteSaysWhyAndKeepsTheColor_data()
{
    QTest::addColumn<Clipboard>("kind");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("message");

    const QString noText = QStringLiteral("The clipboard holds no text.");
    const QString noColor = QStringLiteral("No colour in the clipboard text: \"%1\"");
    const QString forty = QStringLiteral("0123456789").repeated(4);
    QTest::newRow("one digit wrong") << Clipboard::Text << "#3399fg" << noColor.arg("#3399fg");
    QTest::newRow("out of range") << Clipboard::Text << "51 153 256" << noColor.arg("51 153 256");
    QTest::newRow("numbers and percentages mixed")
        << Clipboard::Text << "rgb(10%, 20, 30%)" << noColor.arg("rgb(10%, 20, 30%)");
    QTest::newRow("template with a channel missing")
        << Clipboard::Text << "RGB(51, 153)" << noColor.arg("RGB(51, 153)");
    QTest::newRow("lines on one line, blanks around dropped") << Clipboard::Text << "\n  no\r\ncolour\rhere\n\n"
                                                              << noColor.arg("no colour here");
    QTest::newRow("100 KB quoted by its first 40 characters, an ellipsis after")
        << Clipboard::Text << forty + QString(100 * 1024, QLatin1Char('x')) << noColor.arg(forty + u'\u2026');
    QTest::newRow("40 characters whole, no ellipsis") << Clipboard::Text << forty + "\n" << noColor.arg(forty);
    QTest::newRow("control characters written out, a tab a blank")
        << Clipboard::Text << "\x1b]0;T\x07 no\tcolour\x7f" << noColor.arg("\\x1b]0;T\\x07 no colour\\x7f");
    QTest::newRow("direction and invisible characters written out")
        << Clipboard::Text << QStringLiteral("a\u202eb\u061cc\u200bd\U000E0001")
        << noColor.arg("a\\u202eb\\u061cc\\u200bd\\U000e0001");
    QTest::newRow("markup quoted as typed") << Clipboard::Text << "<b>bold</b>" << noColor.arg("<b>bold</b>");
    QTest::newRow("blanks only") << Clipboard::Text << " \t " << noColor.arg("");
    QTest::newRow("empty text") << Clipboard::Text << "" << noText;
    QTest::newRow("cleared") << Clipboard::Cleared << "" << noText;
    QTest::newRow("an image, no text") << Clipboard::Image << "" << noText;
}

// A message captioned with the program's name, its text shown as plain text;
// the colour stays as it was.
void TestPaste::refusedPasteSaysWhyAndKeepsTheColor()
{
    QFETCH(Clipboard, kind);
    QFETCH(QString, clipboard);
    QFETCH(QString, message);

    MixerFixture fx(kSettings);
    fx.open();
    fillClipboard(kind, clipboard);

    QString text;
    QString caption;
    Qt::TextFormat format = Qt::AutoText;
    answerModal<QMessageBox>([&] { pressOn(fx, kTrackbars[0], kCtrlV); },
                             [&](QMessageBox* box) {
                                 text = box->text();
                                 caption = box->windowTitle();
                                 format = box->textFormat();
                                 box->button(QMessageBox::Ok)->click();
                             });

    QCOMPARE(text, message);
    QCOMPARE(caption, QStringLiteral("huemix"));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(currentColor(fx), kStartColor);
    QCOMPARE(fx.previewFill(), kStartColor);
    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), QStringLiteral("#123456"));
}

void TestPaste::pasteKeyInATemplateEditPastesText_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("clipboard");

    QTest::newRow("a colour") << kCtrlV << "#3399ff";
    QTest::newRow("Shift+Insert") << QKeyCombination(Qt::ShiftModifier | Qt::Key_Insert) << "#3399ff";
    QTest::newRow("no colour") << kCtrlV << "not a colour";
}

// In a template edit the key pastes the text at the cursor, whatever it says;
// the colour stays and no message shows.
void TestPaste::pasteKeyInATemplateEditPastesText()
{
    QFETCH(QKeyCombination, key);
    QFETCH(QString, clipboard);

    MixerFixture fx(kSettings);
    fx.open();
    auto* edit = &fx.find<QLineEdit>(kTemplateEdits[3]);
    edit->setText(QStringLiteral("ab"));
    edit->setCursorPosition(1);
    fillClipboard(Clipboard::Text, clipboard);

    const QString message = messageShownBy([&] { pressOn(fx, kTemplateEdits[3], key); });

    QCOMPARE(message, QString());
    QCOMPARE(edit->text(), QStringLiteral("a") + clipboard + QStringLiteral("b"));
    QCOMPARE(currentColor(fx), kStartColor);
    QCOMPARE(fx.previewFill(), kStartColor);
}

void TestPaste::templatesAsShownComeFirst_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("checked"); // the radio button clicked before the key, -1: none
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QRgb>("color");
    QTest::addColumn<QString>("message");

    const QByteArray reversed = "[Huemix]\nExWindow=1\nCopyFormat2=$b, $g, $r\nStringSelect=1\n";
    const QByteArray adjacent = "[Huemix]\nExWindow=1\nCopyFormat3=$r$g$b\nStringSelect=0\n";
    QTest::newRow("what template 2 copied") << reversed << -1 << "51, 153, 255" << 0xff9933u << "";
    QTest::newRow("template 2, another radio checked") << reversed << 0 << "51, 153, 255" << 0xff9933u << "";
    QTest::newRow("ambiguous in a template") << adjacent << -1 << "101112" << kStartColor
                                             << "Template 3 reads the clipboard text in more than one way: \"101112\"";
    QTest::newRow("read by one template only") << adjacent << -1 << "255255255" << 0xffffffu << "";
    QTest::newRow("a new form, no template reading it")
        << reversed << -1 << "oklch(51.975% 0.17686 142.495)" << 0x008000u << "";
    // Many colours write each text of a coarse template: the current one keeps it.
    const QByteArray coarse = "[Huemix]\nExWindow=1\nCopyFormat=%{lab.l:.0u} %{lab.a} %{lab.b}\nStringSelect=0\n";
    QTest::newRow("a coarse template, the current colour's text") << coarse << -1 << "0 -2 -25" << kStartColor << "";
    QTest::newRow("a coarse template, another colour's text") << coarse << -1 << "1 -75 79" << 0x3eff1eu << "";
}

// The templates as the edits and radio buttons show them come before the
// colour forms, the checked one first: what Copy gives comes back.
void TestPaste::templatesAsShownComeFirst()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, checked);
    QFETCH(QString, clipboard);
    QFETCH(QRgb, color);
    QFETCH(QString, message);

    MixerFixture fx(settings + "[Color]\nRGB=5649426\n");
    fx.open();
    if (checked >= 0)
        fx.find<QRadioButton>(kTemplateRadios[checked]).setChecked(true);
    fillClipboard(Clipboard::Text, clipboard);

    QCOMPARE(messageShownBy([&] { pressOn(fx, kTrackbars[0], kCtrlV); }), message);
    QCOMPARE(currentColor(fx), color);
}

QTEST_MAIN(TestPaste)
#include "tst_paste.moc"
