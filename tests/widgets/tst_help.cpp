#include "MixerFixture.h"
#include "ModalAnswer.h"
#include "TestFiles.h"
#include "WindowActions.h"
#include "copystr/CopyString.h"
#include "dialogkit/DialogTemplate.h"
#include "dialogkit/MultiLineEdit.h"
#include "help/AboutDlg.h"
#include "help/HelpAboutDlg.h"
#include "help/HelpText.h"
#include "help/HelpTextDlg.h"
#include "res/Resource.h"
#include "res/Version.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTest>

#include <functional>

namespace {

// Opens the help window with the Help button and hands it to answer, from
// inside its modal loop.
void openHelp(MixerFixture& fx, const std::function<void(CHelpTextDlg*)>& answer)
{
    answerModal<CHelpTextDlg>([&fx] { fx.find<QPushButton>("IDC_HELPBUTTON").click(); }, answer);
}

MultiLineEdit* editOf(QWidget* window) { return &control<MultiLineEdit>(*window, "IDC_HELPTEXT_EDIT"); }

QAction* menuCommand(QWidget* window, const char* name) { return &control<QAction>(*window, name); }

// The distance between the centres of two windows, frames included.
int centreOffset(const QWidget* window, const QWidget* over)
{
    return (window->frameGeometry().center() - over->frameGeometry().center()).manhattanLength();
}

void centreOnScreen(QWidget* window)
{
    const QRect screen = window->screen()->availableGeometry();
    window->move(screen.center() - window->rect().center());
}

bool labelsInside(const QWidget* dialog)
{
    const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        if (!dialog->rect().contains(label->geometry()))
            return false;
    }
    return !labels.isEmpty();
}

// A static line's text, where it stands at its place in dialog units and
// shows whole.
QString lineAt(const QWidget* dialog, const char* name, const QRect& units)
{
    const auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
    if (!label || label->geometry() != dialogUnitsToPixels(units.x(), units.y(), units.width(), units.height()))
        return QStringLiteral("<not at its place>");
    if (QFontMetrics(label->font()).horizontalAdvance(label->text()) > label->contentsRect().width())
        return QStringLiteral("<cut>");
    return label->text();
}

QByteArray helpResourceBytes()
{
    helpText(); // links the resource in
    return readFile(QString::fromLatin1(kHelpTextResource));
}

// How the user changes the help window's size.
enum class Resize { None, Larger, Smaller, Maximise, Minimise };

void resize(QWidget* window, Resize how)
{
    switch (how) {
    case Resize::None:
        break;
    case Resize::Larger:
        window->resize(720, 480);
        break;
    case Resize::Smaller:
        window->resize(240, 160);
        break;
    case Resize::Maximise:
        window->showMaximized();
        break;
    case Resize::Minimise:
        window->showMinimized();
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Resize)
class TestHelp final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void helpWindowOpensCentredAtTheTopUnselected();
    void firstPaintClearsTheSelectionLaterPaintsLeaveIt();
    void everyOpeningStartsFromTheTemplate();
    void editFillsTheClientArea_data();
    void editFillsTheClientArea();
    void copyTakesTheWholeTextWhateverIsSelected();
    void keysAndExit_data();
    void keysAndExit();
    void helpAboutOpensOverTheHelpWindowAndReturnsToIt();
    void aboutBoxOpensAndCloses_data();
    void aboutBoxOpensAndCloses();
    void helpTextResourceKeepsItsForm();
};

void TestHelp::initTestCase() { initMixerTestCase(); }

void TestHelp::helpWindowOpensCentredAtTheTopUnselected()
{
    MixerFixture fx;
    fx.open();
    centreOnScreen(&fx.dlg());
    struct {
        QString title;
        QWidget* owner = nullptr;
        bool cleared = false;
        int offset = -1;
        bool selection = true;
        int caret = -1;
        int scroll = -1;
        bool focusOnEdit = false;
        QString text;
    } seen;
    openHelp(fx, [&](CHelpTextDlg* w) {
        seen.title = w->windowTitle();
        seen.owner = w->parentWidget();
        seen.cleared = QTest::qWaitFor([w] { return w->m_nSelCleared == 1; });
        seen.offset = centreOffset(w, &fx.dlg());
        MultiLineEdit* edit = editOf(w);
        seen.selection = edit->textCursor().hasSelection();
        seen.caret = edit->textCursor().position();
        seen.scroll = edit->verticalScrollBar()->value();
        seen.focusOnEdit = QTest::qWaitFor([edit] { return QApplication::focusWidget() == edit; });
        seen.text = edit->GetWindowText();
        w->close();
    });

    QCOMPARE(seen.title, QStringLiteral("Readpane"));
    QCOMPARE(seen.owner, &fx.dlg());
    QVERIFY(seen.cleared);
    QVERIFY2(seen.offset <= 2, qPrintable(QString::number(seen.offset)));
    QVERIFY(!seen.selection);
    QCOMPARE(seen.caret, 0);
    QCOMPARE(seen.scroll, 0);
    QVERIFY(seen.focusOnEdit);
    QCOMPARE(seen.text, helpText());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestHelp::firstPaintClearsTheSelectionLaterPaintsLeaveIt()
{
    MixerFixture fx;
    fx.open();
    CHelpTextDlg help;
    help.SetText(helpText());
    help.Create();
    MultiLineEdit* edit = editOf(&help);
    // As the platform leaves it before the first paint: all selected, scrolled down.
    edit->selectAll();
    edit->verticalScrollBar()->setValue(edit->verticalScrollBar()->maximum());
    QVERIFY(edit->verticalScrollBar()->value() > 0);
    QTRY_COMPARE(help.m_nSelCleared, 1);
    QVERIFY(!edit->textCursor().hasSelection());
    QCOMPARE(edit->textCursor().position(), 0);
    QCOMPARE(edit->verticalScrollBar()->value(), 0);

    edit->SetSel(3, 9);
    help.repaint();
    QCOMPARE(edit->textCursor().selectionStart(), 3);
    QCOMPARE(edit->textCursor().selectionEnd(), 9);
    help.EndDialog(IDCANCEL);
}

void TestHelp::everyOpeningStartsFromTheTemplate()
{
    MixerFixture fx;
    fx.open();
    QList<QSize> sizes;
    for (int opening = 0; opening < 2; ++opening) {
        openHelp(fx, [&](CHelpTextDlg* w) {
            sizes.append(w->size());
            editOf(w)->verticalScrollBar()->setValue(200);
            w->resize(700, 500);
            w->close();
        });
    }
    QCOMPARE(sizes.size(), 2);
    QCOMPARE(sizes[1], sizes[0]);
    QCOMPARE(sizes[0].width(), 585);
}

void TestHelp::editFillsTheClientArea_data()
{
    QTest::addColumn<Resize>("change");
    QTest::addColumn<bool>("changesSize"); // at once, before any restore
    QTest::addColumn<bool>("restored");
    QTest::addColumn<bool>("resized"); // in the end
    QTest::newRow("as opened") << Resize::None << false << false << false;
    QTest::newRow("sizing border, larger") << Resize::Larger << true << false << true;
    QTest::newRow("sizing border, smaller") << Resize::Smaller << true << false << true;
    QTest::newRow("maximise") << Resize::Maximise << true << false << true;
    QTest::newRow("maximise, restore") << Resize::Maximise << true << true << false;
    QTest::newRow("minimise, restore") << Resize::Minimise << false << true << false;
}

void TestHelp::editFillsTheClientArea()
{
    QFETCH(Resize, change);
    QFETCH(bool, changesSize);
    QFETCH(bool, restored);
    QFETCH(bool, resized);
    MixerFixture fx;
    fx.open();
    QRect edit, expected;
    QSize before, after;
    openHelp(fx, [&](CHelpTextDlg* w) {
        QVERIFY(QTest::qWaitForWindowExposed(w));
        before = w->size();
        resize(w, change);
        if (changesSize)
            QVERIFY(QTest::qWaitFor([&] { return w->size() != before; }));
        if (restored) {
            QTest::qWait(0);
            w->showNormal();
            QVERIFY(QTest::qWaitFor([&] { return w->size() == before; }));
        }
        after = w->size();
        const int menuBottom = w->findChild<QMenuBar*>()->geometry().bottom() + 1;
        expected = QRect(0, menuBottom, w->width(), w->height() - menuBottom);
        edit = editOf(w)->geometry();
        w->close();
    });

    QCOMPARE(edit, expected);
    QVERIFY(expected.height() > 0);
    QCOMPARE(after != before, resized);
}

void TestHelp::copyTakesTheWholeTextWhateverIsSelected()
{
    MixerFixture fx;
    fx.open();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QString selected;
    openHelp(fx, [&](CHelpTextDlg* w) {
        MultiLineEdit* edit = editOf(w);
        edit->SetSel(5, 30);
        selected = edit->textCursor().selectedText();
        menuCommand(w, "ID_HELPTEXT_COPY")->trigger();
        w->close();
    });

    QCOMPARE(selected.size(), 25);
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, helpText());
    QCOMPARE(copied.toUtf8(), helpResourceBytes());
}

void TestHelp::keysAndExit_data()
{
    QTest::addColumn<Closer>("how");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("Enter") << Closer::EnterKey << true;
    QTest::newRow("Escape") << Closer::EscapeKey << false;
    QTest::newRow("File > Exit") << Closer::ExitCommand << false;
    QTest::newRow("close box") << Closer::CloseBox << false;
}

void TestHelp::keysAndExit()
{
    QFETCH(Closer, how);
    QFETCH(bool, staysOpen);
    MixerFixture fx;
    fx.open();
    bool open = false;
    QString text;
    openHelp(fx, [&](CHelpTextDlg* w) {
        QVERIFY(closeWith(w, how));
        QTest::qWait(0);
        open = w->isVisible();
        text = editOf(w)->GetWindowText();
    });

    QCOMPARE(open, staysOpen);
    QCOMPARE(text, helpText());
    QVERIFY(fx.dlg().isVisible());
}

void TestHelp::helpAboutOpensOverTheHelpWindowAndReturnsToIt()
{
    MixerFixture fx;
    fx.open();
    centreOnScreen(&fx.dlg());
    QWidget* help = nullptr;
    bool opened = false, ownedByHelp = false, backToHelp = false;
    QString title, version, credits, mail;
    int offset = -1;
    bool fits = false;
    openHelp(fx, [&](CHelpTextDlg* w) {
        help = w;
        // Away from the main window's centre, so the owner shows in the placement.
        help->move(help->pos() + QPoint(60, 40));
        const auto openAbout = [help] { menuCommand(help, "IDC_ABOUT")->trigger(); };
        answerModal<CHelpAboutDlg>(openAbout, [&](CHelpAboutDlg* box) {
            QVERIFY(QTest::qWaitForWindowExposed(box));
            opened = true;
            ownedByHelp = box->parentWidget() == help;
            title = box->windowTitle();
            version = lineAt(box, "VersionLine", QRect(7, 7, 70, 8));
            credits = lineAt(box, "CreditsLine", QRect(7, 19, 70, 8));
            mail = lineAt(box, "MailLine", QRect(7, 32, 71, 8));
            offset = centreOffset(box, help);
            fits = labelsInside(box);
            QVERIFY(closeWith(box, Closer::OkButton));
        });
        backToHelp = QApplication::activeModalWidget() == help;
        help->close();
    });

    QVERIFY(opened);
    QVERIFY(ownedByHelp);
    QCOMPARE(title, QStringLiteral("About Readpane"));
    QCOMPARE(version, QStringLiteral("Readpane Version1.00"));
    QCOMPARE(credits, QStringLiteral("(C) 2026 Huemix"));
    // There is no mail address to give.
    QCOMPARE(mail, QStringLiteral("-"));
    QVERIFY2(offset <= 2, qPrintable(QString::number(offset)));
    QVERIFY(fits);
    QVERIFY(backToHelp);
}

void TestHelp::aboutBoxOpensAndCloses_data()
{
    QTest::addColumn<unsigned>("sysCommand"); // 0: the About button
    QTest::addColumn<Closer>("closer");
    const struct {
        const char* name;
        unsigned command;
    } openers[] = {
        {"button", 0},
        {"IDM_ABOUTBOX", IDM_ABOUTBOX},
        {"IDM_ABOUTBOX, low bits set", IDM_ABOUTBOX | 0x3},
    };
    const struct {
        const char* name;
        Closer how;
    } closers[] = {
        {"OK", Closer::OkButton},
        {"Enter", Closer::EnterKey},
        {"Escape", Closer::EscapeKey},
        {"close box", Closer::CloseBox},
    };
    for (const auto& opener : openers) {
        for (const auto& closer : closers)
            QTest::addRow("%s, %s", opener.name, closer.name) << opener.command << closer.how;
    }
}

void TestHelp::aboutBoxOpensAndCloses()
{
    QFETCH(unsigned, sysCommand);
    QFETCH(Closer, closer);
    MixerFixture fx;
    fx.open();
    centreOnScreen(&fx.dlg());
    struct {
        QString title, version, web, mail;
        QWidget* owner = nullptr;
        int offset = -1;
        bool fixed = false, okDefault = true, fits = false, open = true;
    } seen;
    const auto openAbout = [&] {
        if (sysCommand == 0)
            fx.find<QPushButton>("IDC_ABOUT").click();
        else
            fx.dlg().OnSysCommand(sysCommand);
    };
    answerModal<CAboutDlg>(openAbout, [&](CAboutDlg* w) {
        auto* ok = w->findChild<QPushButton*>(QStringLiteral("IDOK"));
        seen.title = w->windowTitle();
        seen.version = lineAt(w, "VersionLine", QRect(29, 6, 102, 8));
        seen.web = lineAt(w, "WebLine", QRect(11, 38, 118, 8));
        seen.mail = lineAt(w, "MailLine", QRect(11, 50, 80, 8));
        seen.owner = w->parentWidget();
        seen.offset = centreOffset(w, &fx.dlg());
        seen.fixed = w->minimumSize() == w->maximumSize()
                     && !(w->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
        seen.okDefault = ok->isDefault();
        seen.fits = labelsInside(w);
        QVERIFY(closeWith(w, closer));
        QTest::qWait(0);
        seen.open = w->isVisible();
    });

    QCOMPARE(seen.title, QStringLiteral("About Huemix"));
    QCOMPARE(seen.version, QStringLiteral("Huemix version" HUEMIX_VERSION));
    // No web or mail address to give: the labels say so.
    QCOMPARE(seen.web, QStringLiteral("Web : -"));
    QCOMPARE(seen.mail, QStringLiteral("mail : -"));
    QCOMPARE(seen.owner, &fx.dlg());
    QVERIFY2(seen.offset <= 2, qPrintable(QString::number(seen.offset)));
    QVERIFY(seen.fixed);
    QVERIFY(!seen.okDefault);
    QVERIFY(seen.fits);
    QVERIFY(!seen.open);
    // The default processing that follows leaves the main window running.
    QVERIFY(fx.dlg().isVisible());
    QVERIFY(!fx.dlg().ExitRequested());
}

void TestHelp::helpTextResourceKeepsItsForm()
{
    const QByteArray bytes = helpResourceBytes();
    QVERIFY(!bytes.isEmpty());
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    QVERIFY(!utf8.hasError());
    QCOMPARE(text, helpText());

    QVERIFY(bytes.endsWith("\r\n"));
    QVERIFY(!bytes.endsWith("\r\n\r\n"));
    QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
    QCOMPARE(bytes.count("\r"), bytes.count("\r\n"));

    const QList<QByteArray> blocks = bytes.chopped(2).replace("\r\n\r\n", "\f").split('\f');
    QCOMPARE(blocks.size(), 15);
    QCOMPARE(blocks[3].left(2), QByteArray("  "));
    QVERIFY(blocks[3].contains("<font color=#ffffff>"));
    // The worked example: the template line and what it becomes for 170, 187, 204.
    QCOMPARE(blocks[10], QByteArray("  <font color=#%r%g%b>"));
    QCOMPARE(blocks[12], QByteArray("  <font color=#aabbcc>"));
    QCOMPARE(huemix::expandCopyString(QString::fromUtf8(blocks[10]), huemix::Color(170, 187, 204)), blocks[12]);
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
