#include "MixerFixture.h"
#include "ModalAnswer.h"
#include "TestFiles.h"

#include "app/Resource.h"
#include "copystr/CopyString.h"
#include "help/AboutDlg.h"
#include "help/HelpAboutDlg.h"
#include "help/HelpText.h"
#include "help/HelpTextDlg.h"
#include "platform/MultiLineEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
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
    answerModal<CHelpTextDlg>([&fx] { fx.find<QPushButton>("IDC_HELPBUTTON")->click(); }, answer);
}

MultiLineEdit* editOf(QWidget* window)
{
    return window->findChild<MultiLineEdit*>(QStringLiteral("IDC_HELPTEXT_EDIT"));
}

QAction* menuCommand(QWidget* window, const char* name)
{
    return window->findChild<QAction*>(QString::fromLatin1(name));
}

// Presses a key as the user would: on the focus widget, once it is in the window.
bool pressKey(QWidget* window, Qt::Key key)
{
    const bool focused = QTest::qWaitFor([window] {
        const QWidget* focus = QApplication::focusWidget();
        return focus && focus->window() == window;
    });
    if (focused)
        QTest::keyClick(QApplication::focusWidget(), key);
    return focused;
}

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

QByteArray helpResourceBytes()
{
    helpText(); // links the resource in
    return readFile(QString::fromLatin1(kHelpTextResource));
}

} // namespace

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
    QTest::addColumn<QString>("change");
    QTest::newRow("as opened") << "none";
    QTest::newRow("sizing border, larger") << "larger";
    QTest::newRow("sizing border, smaller") << "smaller";
    QTest::newRow("maximise") << "maximise";
    QTest::newRow("maximise, restore") << "restore";
    QTest::newRow("minimise, restore") << "minimise";
}

void TestHelp::editFillsTheClientArea()
{
    QFETCH(QString, change);
    MixerFixture fx;
    fx.open();
    QRect edit, expected;
    QSize before, after;
    openHelp(fx, [&](CHelpTextDlg* w) {
        QVERIFY(QTest::qWaitForWindowExposed(w));
        before = w->size();
        if (change == "larger")
            w->resize(720, 480);
        else if (change == "smaller")
            w->resize(240, 160);
        else if (change == "maximise" || change == "restore")
            w->showMaximized();
        else if (change == "minimise")
            w->showMinimized();
        if (change != "none" && change != "minimise")
            QVERIFY(QTest::qWaitFor([&] { return w->size() != before; }));
        if (change == "restore" || change == "minimise") {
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
    const bool resized = change == "larger" || change == "smaller" || change == "maximise";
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
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("Enter") << "enter" << true;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("File > Exit") << "exit" << false;
    QTest::newRow("close box") << "close" << false;
}

void TestHelp::keysAndExit()
{
    QFETCH(QString, action);
    QFETCH(bool, staysOpen);
    MixerFixture fx;
    fx.open();
    bool open = false;
    QString text;
    openHelp(fx, [&](CHelpTextDlg* w) {
        if (action == "enter")
            QVERIFY(pressKey(w, Qt::Key_Return));
        else if (action == "escape")
            QVERIFY(pressKey(w, Qt::Key_Escape));
        else if (action == "exit")
            menuCommand(w, "IDOK")->trigger();
        else
            w->close();
        QTest::qWait(0);
        open = w->isVisible();
        text = editOf(w)->GetWindowText();
        if (open)
            w->close();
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
    QString title, version;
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
            version = box->findChild<QLabel*>(QStringLiteral("VersionLine"))->text();
            offset = centreOffset(box, help);
            fits = labelsInside(box);
            box->findChild<QPushButton*>(QStringLiteral("IDOK"))->click();
        });
        backToHelp = QApplication::activeModalWidget() == help;
        help->close();
    });

    QVERIFY(opened);
    QVERIFY(ownedByHelp);
    QCOMPARE(title, QStringLiteral("About Readpane"));
    QCOMPARE(version, QStringLiteral("Readpane Version1.00"));
    QVERIFY2(offset <= 2, qPrintable(QString::number(offset)));
    QVERIFY(fits);
    QVERIFY(backToHelp);
}

void TestHelp::aboutBoxOpensAndCloses_data()
{
    QTest::addColumn<unsigned>("sysCommand"); // 0: the About button
    QTest::addColumn<QString>("closer");
    const struct {
        const char* name;
        unsigned command;
    } openers[] = {
        {"button", 0},
        {"IDM_ABOUTBOX", IDM_ABOUTBOX},
        {"IDM_ABOUTBOX, low bits set", IDM_ABOUTBOX | 0x3},
    };
    for (const auto& opener : openers) {
        for (const char* closer : {"OK", "Enter", "Escape", "close box"})
            QTest::addRow("%s, %s", opener.name, closer) << opener.command << QString::fromLatin1(closer);
    }
}

void TestHelp::aboutBoxOpensAndCloses()
{
    QFETCH(unsigned, sysCommand);
    QFETCH(QString, closer);
    MixerFixture fx;
    fx.open();
    centreOnScreen(&fx.dlg());
    struct {
        QString title, version;
        QWidget* owner = nullptr;
        int offset = -1;
        bool fixed = false, okDefault = true, fits = false, open = true;
    } seen;
    const auto openAbout = [&] {
        if (sysCommand == 0)
            fx.find<QPushButton>("IDC_ABOUT")->click();
        else
            fx.dlg().OnSysCommand(sysCommand);
    };
    answerModal<CAboutDlg>(openAbout, [&](CAboutDlg* w) {
        auto* ok = w->findChild<QPushButton*>(QStringLiteral("IDOK"));
        seen.title = w->windowTitle();
        seen.version = w->findChild<QLabel*>(QStringLiteral("VersionLine"))->text();
        seen.owner = w->parentWidget();
        seen.offset = centreOffset(w, &fx.dlg());
        seen.fixed = w->minimumSize() == w->maximumSize()
                     && !(w->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
        seen.okDefault = ok->isDefault();
        seen.fits = labelsInside(w);
        if (closer == "OK")
            ok->click();
        else if (closer == "Enter")
            QVERIFY(pressKey(w, Qt::Key_Return));
        else if (closer == "Escape")
            QVERIFY(pressKey(w, Qt::Key_Escape));
        else
            w->close();
        QTest::qWait(0);
        seen.open = w->isVisible();
        if (seen.open)
            w->close();
    });

    QCOMPARE(seen.title, QStringLiteral("About Huemix"));
    QCOMPARE(seen.version, QStringLiteral("Huemix version1.21"));
    QCOMPARE(seen.owner, &fx.dlg());
    QVERIFY2(seen.offset <= 2, qPrintable(QString::number(seen.offset)));
    QVERIFY(seen.fixed);
    QVERIFY(!seen.okDefault);
    QVERIFY(seen.fits);
    QVERIFY(!seen.open);
    // The default processing that follows leaves the main window running.
    QVERIFY(fx.dlg().isVisible());
    QCOMPARE(fx.dlg().m_nExitRequest, 0);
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
    QCOMPARE(huemix::expandCopyString(blocks[10], 170, 187, 204), blocks[12]);
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
