// The dialog's edits and trackbars as a screen reader's client drives them,
// through the interfaces Qt's AT-SPI bridge calls: every ordinary call is
// answered as Qt's own interface answers it; an offset past the text or a
// value past the range is kept to the text or the range, where Qt's pads the
// text with spaces up to the offset (gigabytes) and turns +inf into 0.
#include "MixerFixture.h"
#include "dialogkit/ControlAccessible.h"

#include <QAccessible>
#include <QFile>
#include <QIntValidator>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>

// Compares two kinds of control and then drives the real dialog. In the "AsQtsOwn" tests a plain
// Qt widget and one passed to guardControlAccessibility are set up alike, get the same calls
// through their QAccessibleInterface, and must give equal answers, so Qt's behaviour is the
// expected value and is not written down. The two "StayIn" tests open the mixer dialog through
// MixerFixture and carry fixed expected results, because there the answers differ from Qt's on
// purpose. The _data slots supply the rows, which the test of the same name reads with QFETCH.
class TestAccessibleControls final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void editAnswersAsQtsOwn_data();
    void editAnswersAsQtsOwn();
    void editChangesAsQtsOwn_data();
    void editChangesAsQtsOwn();
    void trackbarAnswersAsQtsOwn_data();
    void trackbarAnswersAsQtsOwn();
    void offsetsPastTheTextStayInIt_data();
    void offsetsPastTheTextStayInIt();
    void trackbarValueStaysInItsRange_data();
    void trackbarValueStaysInItsRange();
};

namespace {

// Far past any text here, yet small enough that kFar + 5 and -kFar still fit in an int. Padding a
// text out to it would take about 2 GB, at two bytes for each QChar.
constexpr int kFar = 1000000000;
constexpr double kInf = std::numeric_limits<double>::infinity();

// QAccessible::State is a struct of one-bit flags. Taken as one number, two states compare in a
// single QCOMPARE, and a difference in any flag shows.
quint64 bitsOf(const QAccessible::State& state)
{
    // If State outgrows 64 bits the build stops here; otherwise the copy below would leave the
    // extra flags out of the comparison.
    static_assert(sizeof(state) == sizeof(quint64));
    quint64 bits = 0;
    std::memcpy(&bits, &state, sizeof(bits));
    return bits;
}

// The most memory the process has held, in kB.
qint64 peakMemoryKb()
{
    // This is Linux's own status file. Where it can't be opened the result is -1, which the caller
    // has to tell from a real figure.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Files under /proc report a size of 0, so the content is read in one go and then split, not
    // read up to a known size.
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The label is six characters long. From "VmHWM:", a tab and "51200 kB", mid and trimmed
        // leave "51200 kB", and the part before the space gives 51200.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

enum class EditSetup { Plain, ReadOnly, Selected, Placeholder, Validated, Limited };

// Two edits set up alike side by side in one window: one with Qt's own
// interface, one with the dialog layer's.
class EditPair final {
public:
    // One loop sets up both edits, so that the guard and the vertical position are all that
    // differ. A new setup belongs in the switch, where it reaches both, and needs a row in
    // addEditSetups.
    explicit EditPair(EditSetup setup)
    {
        m_window.resize(400, 100);
        m_guarded = new QLineEdit(&m_window);
        guardControlAccessibility(m_guarded);
        m_plain = new QLineEdit(&m_window);
        for (QLineEdit* edit : {m_plain, m_guarded}) {
            // Same x and size, with y at 10 and 50. The tests rely on that distance of 40 pixels
            // when they compare rectangles and points.
            edit->setGeometry(10, edit == m_plain ? 10 : 50, 200, 24);
            edit->setAccessibleName(QStringLiteral("Field"));
            // 27 characters, with a comma, a full stop, digits and a double space, so that word
            // and sentence boundaries fall in uneven places.
            edit->setText(QStringLiteral("Hello, world 12. Two  words"));
            // Has to follow setText, which leaves the cursor at the end.
            edit->setCursorPosition(4);
            switch (setup) {
            case EditSetup::Plain:
                break;
            case EditSetup::ReadOnly:
                edit->setReadOnly(true);
                break;
            case EditSetup::Selected:
                // Selects "world", characters 7 to 11, which moves the cursor from 4 to 12.
                edit->setSelection(7, 5);
                break;
            case EditSetup::Placeholder:
                edit->clear();
                edit->setPlaceholderText(QStringLiteral("type here"));
                break;
            case EditSetup::Validated:
                // This second setText puts the cursor at 2, the end of the text, so here the
                // offset -2 stands for the end too.
                edit->setText(QStringLiteral("12"));
                // The edit is the validator's parent and deletes it.
                edit->setValidator(new QIntValidator(0, 255, edit));
                break;
            case EditSetup::Limited:
                // Cuts the text to "Hello, wor", so the offsets from 11 up lie past the end in
                // this setup.
                edit->setMaxLength(10);
                break;
            }
        }
        m_window.show();
    }

    QLineEdit* plain() const { return m_plain; }
    QLineEdit* guarded() const { return m_guarded; }
    // Qt keeps the interface in its cache and owns it; callers must not delete it.
    QAccessibleInterface* qts() const { return QAccessible::queryAccessibleInterface(m_plain); }
    QAccessibleInterface* ours() const { return QAccessible::queryAccessibleInterface(m_guarded); }

private:
    // Parent of both edits, which it deletes with itself; the raw pointers below own nothing.
    QWidget m_window;
    QLineEdit* m_plain;
    QLineEdit* m_guarded;
};

void addEditSetups()
{
    QTest::addColumn<EditSetup>("setup");
    QTest::newRow("plain") << EditSetup::Plain;
    QTest::newRow("read-only") << EditSetup::ReadOnly;
    QTest::newRow("selected") << EditSetup::Selected;
    QTest::newRow("empty, with a placeholder") << EditSetup::Placeholder;
    QTest::newRow("validated") << EditSetup::Validated;
    QTest::newRow("limited to 10") << EditSetup::Limited;
}

// Qt's own interface never returns the word or sentence at the end (-1 or
// the text's length); the dialog's answer with the last one.
bool endlessInQt(int offset, QAccessible::TextBoundaryType boundary, int count)
{
    // The caller then asks Qt at count - 1 instead. An empty text is left out because count - 1
    // would be -1, the end once more.
    return (offset == -1 || offset == count) && count > 0
           && (boundary == QAccessible::WordBoundary || boundary == QAccessible::SentenceBoundary);
}

// Offsets a client sends: before, on and after the text, and the cursor (-2).
const int kOffsets[] = {-2, -1, 0, 1, 4, 5, 11, 12, 26, 27, 28, 40};

} // namespace

void TestAccessibleControls::initTestCase() { initMixerTestCase(); }

void TestAccessibleControls::editAnswersAsQtsOwn_data() { addEditSetups(); }

void TestAccessibleControls::editAnswersAsQtsOwn()
{
    QFETCH(EditSetup, setup);
    const EditPair pair(setup);
    QAccessibleInterface* qts = pair.qts();
    QAccessibleInterface* ours = pair.ours();
    // Two null answers would be equal, so this also fails when neither edit has an interface.
    QVERIFY(qts != ours);
    QCOMPARE(ours->role(), qts->role());
    QCOMPARE(bitsOf(ours->state()), bitsOf(qts->state()));
    for (auto t :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help, QAccessible::Accelerator})
        QCOMPARE(ours->text(t), qts->text(t));
    QCOMPARE(ours->actionInterface()->actionNames(), qts->actionInterface()->actionNames());
    QCOMPARE(ours->childCount(), qts->childCount());
    QCOMPARE(ours->relations().size(), qts->relations().size());
    // Sizes alone, since the edits stand at different places.
    QCOMPARE(ours->rect().size(), qts->rect().size());
    QVERIFY(!ours->valueInterface() && !qts->valueInterface());

    QAccessibleTextInterface* mine = ours->textInterface();
    QAccessibleTextInterface* theirs = qts->textInterface();
    QVERIFY(mine && theirs && ours->editableTextInterface());
    QCOMPARE(mine->characterCount(), theirs->characterCount());
    QCOMPARE(mine->cursorPosition(), theirs->cursorPosition());
    QCOMPARE(mine->selectionCount(), theirs->selectionCount());
    // An edit has at most one selection, so index 1 asks for one that doesn't exist. The variables
    // start at 0 so that an answer which leaves them untouched still compares equal.
    for (int index : {0, 1}) {
        int a = 0, b = 0, c = 0, d = 0;
        mine->selection(index, &a, &b);
        theirs->selection(index, &c, &d);
        QCOMPARE(std::pair(a, b), std::pair(c, d));
    }
    // The two edits lie 40 pixels apart, one above the other.
    const QPoint apart(0, 40);
    for (int offset : kOffsets) {
        // Every pairing of the offsets, including ranges that run backwards and ends past the
        // text.
        for (int end : kOffsets)
            QCOMPARE(mine->text(offset, end), theirs->text(offset, end));
        if (offset >= 0) {
            const QRect box = mine->characterRect(offset);
            // A null rectangle stands for no character and has no place to shift: moved by -40 it
            // would no longer equal Qt's null one. A real one is moved up 40 pixels onto the plain
            // edit's.
            QCOMPARE(box.isNull() ? box : box.translated(-apart), theirs->characterRect(offset));
        }
        int a = 0, b = 0, c = 0, d = 0;
        QCOMPARE(mine->attributes(offset, &a, &b), theirs->attributes(offset, &c, &d));
        QCOMPARE(std::pair(a, b), std::pair(c, d));
        for (auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                              QAccessible::LineBoundary, QAccessible::NoBoundary}) {
            const int count = theirs->characterCount();
            // The cursor offset is resolved first, so that a cursor standing at the end is
            // recognised as the end.
            const int at = offset == -2 ? theirs->cursorPosition() : offset;
            // With the 27 characters of the plain setup, a word asked for at -1 or 27 is asked of
            // Qt at 26, inside "words". The dialog's interface still gets the offset as sent, and
            // must give that same last word.
            const int asked = endlessInQt(at, boundary, count) ? count - 1 : at;
            QCOMPARE(mine->textAtOffset(offset, boundary, &a, &b), theirs->textAtOffset(asked, boundary, &c, &d));
            QCOMPARE(std::pair(a, b), std::pair(c, d));
            // Before and after an offset, Qt is asked with the offset unchanged, even at the end.
            QCOMPARE(mine->textBeforeOffset(offset, boundary, &a, &b),
                     theirs->textBeforeOffset(offset, boundary, &c, &d));
            QCOMPARE(std::pair(a, b), std::pair(c, d));
            QCOMPARE(mine->textAfterOffset(offset, boundary, &a, &b),
                     theirs->textAfterOffset(offset, boundary, &c, &d));
            QCOMPARE(std::pair(a, b), std::pair(c, d));
        }
    }
    // From left of the edit to right of its 200 pixels, at half its height of 24.
    for (int x : {-5, 0, 15, 60, 199, 300}) {
        const QPoint point = pair.plain()->mapToGlobal(QPoint(x, 12));
        QCOMPARE(mine->offsetAtPoint(point + apart), theirs->offsetAtPoint(point));
    }
}

void TestAccessibleControls::editChangesAsQtsOwn_data() { addEditSetups(); }

// Each change within the text, on both: the same text, cursor and selection.
void TestAccessibleControls::editChangesAsQtsOwn()
{
    QFETCH(EditSetup, setup);
    const EditPair pair(setup);
    // selectedText is compared along with selectionStart, since two selections can start alike and
    // differ in length.
    const auto same = [&pair] {
        return pair.guarded()->text() == pair.plain()->text()
               && pair.guarded()->cursorPosition() == pair.plain()->cursorPosition()
               && pair.guarded()->selectionStart() == pair.plain()->selectionStart()
               && pair.guarded()->selectedText() == pair.plain()->selectedText();
    };
    // The changes build on one another: nothing is reset in between, so moving or adding one
    // alters the text that the later ones meet.
    const std::function<void(QAccessibleInterface*)> changes[] = {
        [](QAccessibleInterface* i) { i->editableTextInterface()->insertText(0, QStringLiteral("ab")); },
        [](QAccessibleInterface* i) { i->editableTextInterface()->insertText(1, QStringLiteral("9")); },
        [](QAccessibleInterface* i) {
            // The count is read at the time of the call, so this appends whatever the earlier
            // changes left.
            i->editableTextInterface()->insertText(i->textInterface()->characterCount(), QStringLiteral("!"));
        },
        [](QAccessibleInterface* i) { i->editableTextInterface()->deleteText(1, 3); },
        [](QAccessibleInterface* i) { i->editableTextInterface()->deleteText(2, 1); },
        [](QAccessibleInterface* i) { i->editableTextInterface()->deleteText(0, 27); },
        [](QAccessibleInterface* i) { i->editableTextInterface()->replaceText(0, 2, QStringLiteral("Je")); },
        [](QAccessibleInterface* i) { i->editableTextInterface()->replaceText(2, 2, QStringLiteral("xyz")); },
        [](QAccessibleInterface* i) { i->textInterface()->setSelection(0, 1, 4); },
        [](QAccessibleInterface* i) { i->textInterface()->addSelection(0, 2); },
        [](QAccessibleInterface* i) { i->textInterface()->removeSelection(0); },
        [](QAccessibleInterface* i) { i->textInterface()->setCursorPosition(2); },
        [](QAccessibleInterface* i) { i->textInterface()->setCursorPosition(kFar); },
        [](QAccessibleInterface* i) { i->textInterface()->scrollToSubstring(1, 5); },
        [](QAccessibleInterface* i) { i->setText(QAccessible::Value, QStringLiteral("200")); },
        [](QAccessibleInterface* i) { i->setText(QAccessible::Value, QStringLiteral("3000")); },
        [](QAccessibleInterface* i) { i->setText(QAccessible::Value, QStringLiteral("A longer new text")); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i](pair.qts());
        changes[i](pair.ours());
        // Stops at the first difference, as later changes would then start from unequal texts. The
        // index in the message identifies the change, since the functions have no names.
        QVERIFY2(same(), qPrintable(QStringLiteral("change %1: '%2' against Qt's '%3'")
                                        .arg(i)
                                        .arg(pair.guarded()->text(), pair.plain()->text())));
    }
}

// No results are listed: how fractions and text become a level is read off Qt's own slider.
void TestAccessibleControls::trackbarAnswersAsQtsOwn_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::newRow("the lowest") << QVariant(0);
    QTest::newRow("a middle one") << QVariant(128);
    QTest::newRow("the highest") << QVariant(255);
    QTest::newRow("a fraction up") << QVariant(127.6);
    QTest::newRow("a half") << QVariant(127.5);
    QTest::newRow("a fraction down") << QVariant(3.4);
    QTest::newRow("as text") << QVariant(QStringLiteral("12"));
}

void TestAccessibleControls::trackbarAnswersAsQtsOwn()
{
    QFETCH(QVariant, value);
    QWidget window;
    auto* plain = new QSlider(Qt::Horizontal, &window);
    auto* guarded = new QSlider(Qt::Horizontal, &window);
    guardControlAccessibility(guarded);
    for (QSlider* slider : {plain, guarded}) {
        slider->setRange(0, 255);
        slider->setPageStep(16);
        // No row sets 40, so a change that just one of the sliders takes shows as a difference.
        slider->setValue(40);
        slider->setAccessibleName(QStringLiteral("Red"));
    }
    window.show();
    QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(plain);
    QAccessibleInterface* ours = QAccessible::queryAccessibleInterface(guarded);
    QVERIFY(qts != ours);
    QCOMPARE(ours->role(), qts->role());
    QCOMPARE(bitsOf(ours->state()), bitsOf(qts->state()));
    for (auto t : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
        QCOMPARE(ours->text(t), qts->text(t));
    QCOMPARE(ours->actionInterface()->actionNames(), qts->actionInterface()->actionNames());
    QCOMPARE(ours->relations().size(), qts->relations().size());
    QVERIFY(!ours->textInterface() && !qts->textInterface());
    QAccessibleValueInterface* mine = ours->valueInterface();
    QAccessibleValueInterface* theirs = qts->valueInterface();
    QCOMPARE(mine->minimumValue(), theirs->minimumValue());
    QCOMPARE(mine->maximumValue(), theirs->maximumValue());
    QCOMPARE(mine->minimumStepSize(), theirs->minimumStepSize());
    QCOMPARE(mine->currentValue(), theirs->currentValue());
    mine->setCurrentValue(value);
    theirs->setCurrentValue(value);
    QCOMPARE(guarded->value(), plain->value());
    QCOMPARE(mine->currentValue(), theirs->currentValue());
    // Read again after the change, so that a text kept from before the move would show.
    QCOMPARE(ours->text(QAccessible::Value), qts->text(QAccessible::Value));
}

void TestAccessibleControls::offsetsPastTheTextStayInIt_data()
{
    QTest::addColumn<QByteArray>("control");
    // Rows that insert give 0 as the end, which that call doesn't use.
    QTest::addColumn<int>("call"); // 0 insert, 1 delete, 2 replace
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("expected");
    // The colour 1193046 in the test's settings is 0x123456, with red in the lowest byte: red
    // 0x56, green 0x34, blue 0x12.
    const QString code = QStringLiteral("#563412");
    const QString templ = QStringLiteral("#%r%g%b");
    for (const char* control : {"IDC_COPYFORMAT1", "IDC_EDIT_CODE"}) {
        const QString text = QByteArray(control) == "IDC_EDIT_CODE" ? code : templ;
        QTest::addRow("%s: insert far past the end", control) << QByteArray(control) << 0 << kFar << 0 << text + "x";
        // The largest offset there is; adding even 1 to it would overflow.
        QTest::addRow("%s: insert at the largest int", control)
            << QByteArray(control) << 0 << std::numeric_limits<int>::max() << 0 << text + "x";
        QTest::addRow("%s: insert before the start", control) << QByteArray(control) << 0 << -kFar << 0 << "x" + text;
        // Both ends are brought back to the text's end, which leaves an empty range and nothing to
        // delete. In the replace row below, the same empty range turns the call into an append.
        QTest::addRow("%s: delete far past the end", control) << QByteArray(control) << 1 << kFar << kFar + 1 << text;
        QTest::addRow("%s: delete to far past the end", control)
            << QByteArray(control) << 1 << 3 << kFar << text.left(3);
        // The start is taken as 0, so the first two characters go and "#563412" becomes "63412".
        QTest::addRow("%s: delete from before the start", control)
            << QByteArray(control) << 1 << -kFar << 2 << text.mid(2);
        QTest::addRow("%s: replace far past the end", control)
            << QByteArray(control) << 2 << kFar << kFar + 5 << text + "x";
    }
    // 86 is 0x56, the red of the same colour.
    QTest::newRow("red value: insert far past the end") << QByteArray("IDC_EDIT_RED") << 0 << kFar << 0 << "86x";
}

// On the dialog's own controls: the text as if the offset were at the near
// end, and no memory taken for a text that long.
void TestAccessibleControls::offsetsPastTheTextStayInIt()
{
    QFETCH(QByteArray, control);
    QFETCH(int, call);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, expected);
    MixerFixture fx("[Huemix]\nExWindow=1\nCopyFormat=#%r%g%b\n[Color]\nRGB=1193046\n");
    fx.open();
    auto& edit = fx.find<QLineEdit>(control.constData());
    QAccessibleEditableTextInterface* editable = QAccessible::queryAccessibleInterface(&edit)->editableTextInterface();
    QVERIFY(editable);
    // Taken once the dialog is open and the interface exists, so their memory is not counted
    // against the call.
    const qint64 before = peakMemoryKb();
    // Without this, two failed readings of -1 would differ by 0 and pass the memory check.
    QVERIFY(before > 0);
    switch (call) {
    case 0:
        editable->insertText(start, QStringLiteral("x"));
        break;
    case 1:
        editable->deleteText(start, end);
        break;
    default:
        editable->replaceText(start, end, QStringLiteral("x"));
        break;
    }
    QCOMPARE(edit.text(), expected);
    // In kB, so 4 MB for ordinary allocations against nearly 2,000,000 kB for a text padded to
    // kFar. The peak never falls, so a long text built and dropped within the call is still
    // caught.
    QCOMPARE_LT(peakMemoryKb() - before, 4096);
}

void TestAccessibleControls::trackbarValueStaysInItsRange_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("+inf") << QVariant(kInf) << 255;
    QTest::newRow("-inf") << QVariant(-kInf) << 0;
    QTest::newRow("beyond int") << QVariant(1e10) << 255;
    QTest::newRow("below int") << QVariant(-1e10) << 0;
    QTest::newRow("just past the top") << QVariant(255.4) << 255;
    QTest::newRow("below the range") << QVariant(-3) << 0;
    // A refused value leaves the slider at its starting level, 0x56, which neither end of the
    // range could be mistaken for.
    QTest::newRow("NaN, refused") << QVariant(std::nan("")) << 0x56;
    QTest::newRow("no number, refused") << QVariant(QStringLiteral("red")) << 0x56;
}

void TestAccessibleControls::trackbarValueStaysInItsRange()
{
    QFETCH(QVariant, value);
    QFETCH(int, expected);
    MixerFixture fx("[Huemix]\n[Color]\nRGB=1193046\n");
    fx.open();
    auto& slider = fx.find<QSlider>("IDC_SLIDER_RED");
    // Makes sure the colour was loaded, as the rows for refused values expect this very level
    // afterwards.
    QCOMPARE(slider.value(), 0x56);
    QAccessibleInterface* trackbar = QAccessible::queryAccessibleInterface(&slider);
    trackbar->valueInterface()->setCurrentValue(value);
    QCOMPARE(slider.value(), expected);
    QCOMPARE(trackbar->valueInterface()->currentValue().toInt(), expected);
    // The edit beside the trackbar must follow, which shows that a value set through the interface
    // reaches the dialog as well as the slider.
    QCOMPARE(fx.textOf("IDC_EDIT_RED"), QString::number(expected));
}

QTEST_MAIN(TestAccessibleControls)
#include "tst_accessiblecontrols.moc"
