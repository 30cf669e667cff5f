#include "MixerFixture.h"
#include "desktop/WindowGeometry.h"
#include "mixer/ColorRef.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QTest>

class TestCopy final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void copyPutsTheExpandedTemplate_data();
    void copyPutsTheExpandedTemplate();
    void typedTemplateOutlivesAColorChange();
    void panelButtonTogglesTheWindow_data();
    void panelButtonTogglesTheWindow();
};

namespace {

QByteArray settingsFor(int red, int green, int blue, int stringSelect)
{
    return QStringLiteral("[Huemix]\nStringSelect=%1\n[Color]\nRGB=%2\n")
        .arg(stringSelect)
        .arg(COLORREF(red, green, blue).packed())
        .toUtf8();
}

} // namespace

void TestCopy::initTestCase() { initMixerTestCase(); }

void TestCopy::copyPutsTheExpandedTemplate_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<int>("stringSelect");
    QTest::addColumn<int>("edit"); // the edit the template is typed into
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    const QString longTemplate = QStringLiteral("%r").repeated(200) + QStringLiteral("$b");
    QTest::newRow("template 1 default") << 255 << 128 << 10 << 0 << 0 << "#%r%g%b"
                                        << "#ff800a";
    QTest::newRow("template 4 decimal") << 255 << 128 << 10 << 3 << 3 << "RGB($r, $g, $b)"
                                        << "RGB(255, 128, 10)";
    QTest::newRow("template 5 black") << 0 << 0 << 0 << 4 << 4 << "RGB(0x%r, 0x%g, 0x%b)"
                                      << "RGB(0x00, 0x00, 0x00)";
    QTest::newRow("upper-case hex") << 170 << 187 << 204 << 1 << 1 << "<font color=#%R%G%B>"
                                    << "<font color=#AABBCC>";
    QTest::newRow("no radio checked uses 1") << 1 << 2 << 3 << 7 << 0 << "$r.$g.$b"
                                             << "1.2.3";
    QTest::newRow("stored -1 uses 1") << 1 << 2 << 3 << -1 << 0 << "%r"
                                      << "01";
    QTest::newRow("empty template") << 9 << 9 << 9 << 2 << 2 << ""
                                    << "";
    QTest::newRow("signs without letters") << 255 << 128 << 10 << 0 << 0 << "%%r $$g 50% %x$"
                                           << "%ff $128 50% %x$";
    QTest::newRow("japanese around tokens") << 255 << 0 << 0 << 0 << 0 << "赤は$rです"
                                            << "赤は255です";
    QTest::newRow("tokens of another model") << 255 << 128 << 10 << 2 << 2 << "hsl(%{hsl.h}, %{hsl.s}%, %{hsl.l}%)"
                                             << "hsl(29, 100%, 52%)";
    QTest::newRow("fractions") << 255 << 128 << 10 << 0 << 0 << "%{rgb.r:u} %{rgb.g:u} %{rgb.b:u}"
                               << "1.000 0.502 0.039";
    QTest::newRow("longer than 255 bytes")
        << 171 << 0 << 205 << 0 << 0 << longTemplate << QStringLiteral("ab").repeated(200) + QStringLiteral("205");
}

// What the clipboard receives is exactly the selected edit's text, expanded,
// with the panel collapsed as it starts; old contents are replaced even by
// an empty text.
void TestCopy::copyPutsTheExpandedTemplate()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(int, stringSelect);
    QFETCH(int, edit);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    MixerFixture fx(settingsFor(red, green, blue, stringSelect));
    fx.open();
    QGuiApplication::clipboard()->setText(QStringLiteral("old contents"));
    fx.find<QLineEdit>(kTemplateEdits[edit]).setText(typed);

    QTest::mouseClick(&fx.find<QPushButton>("IDC_COPY"), Qt::LeftButton);

    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});
    QCOMPARE(fx.dlg().windowTitle(), QStringLiteral("Huemix"));
}

// A colour change leaves the edits alone, so the next Copy still uses what
// was typed, for the new colour.
void TestCopy::typedTemplateOutlivesAColorChange()
{
    MixerFixture fx(settingsFor(100, 0, 0, 0));
    fx.open();
    fx.find<QLineEdit>("IDC_COPYFORMAT1").setText(QStringLiteral("red=$r"));
    auto* red = &fx.find<QSlider>("IDC_SLIDER_RED");
    red->setFocus();
    QTest::keyClick(red, Qt::Key_Right);

    QTest::mouseClick(&fx.find<QPushButton>("IDC_COPY"), Qt::LeftButton);

    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("red=101"));
}

void TestCopy::panelButtonTogglesTheWindow_data()
{
    QTest::addColumn<int>("storedExWindow");
    QTest::addColumn<bool>("startsExpanded");

    QTest::newRow("collapsed") << 0 << false;
    QTest::newRow("expanded") << 1 << true;
    QTest::newRow("stored 2 counts as collapsed") << 2 << false;
}

// Each click flips the window between the two sizes and the button text to
// the next action; the upper-left corner stays put and the size members are
// the outer constants.
void TestCopy::panelButtonTogglesTheWindow()
{
    QFETCH(int, storedExWindow);
    QFETCH(bool, startsExpanded);

    MixerFixture fx(QStringLiteral("[Huemix]\nExWindow=%1\n").arg(storedExWindow).toUtf8());
    fx.open();
    fx.dlg().move(120, 90);
    const QPoint corner = GetWindowRect(&fx.dlg()).topLeft();
    auto* button = &fx.find<QPushButton>("IDC_COPYSTR");
    auto* panelEdit = &fx.find<QLineEdit>("IDC_COPYFORMAT3");
    const QString panelText = panelEdit->text();

    bool expanded = startsExpanded;
    for (int click = 0; click < 3; ++click) {
        QTest::mouseClick(button, Qt::LeftButton);
        expanded = !expanded;
        QCOMPARE(fx.dlg().size(), expanded ? QSize(481, 277) : QSize(481, 136));
        QCOMPARE(button->text(), expanded ? QStringLiteral("< CopyStr") : QStringLiteral("CopyStr >"));
        QCOMPARE(fx.dlg().PanelExpanded(), expanded);
        QCOMPARE(fx.dlg().WindowSize(), QSize(487, expanded ? 299 : 158));
        QCOMPARE(GetWindowRect(&fx.dlg()).topLeft(), corner);
        QCOMPARE(panelEdit->text(), panelText);
    }
}

QTEST_MAIN(TestCopy)
#include "tst_copy.moc"
