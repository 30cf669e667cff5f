#include "MixerFixture.h"
#include "app/OptionDlg.h"
#include "dialogkit/DialogTemplate.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include <memory>
#include <optional>

// Controls stand exactly at their templates' rectangles, as a dialog places
// them, whatever the width of their text: a label shows its whole text in
// its box, and a check box or radio button answers a click anywhere in its
// box, its blank right part too.
class TestDialogTemplates final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void controlHasItsTemplateRectangle_data();
    void controlHasItsTemplateRectangle();
    void labelShowsItsWholeText_data();
    void labelShowsItsWholeText();
    void clickInTheBlankRightPartOfAButton_data();
    void clickInTheBlankRightPartOfAButton();
    void aTranslationsTemplatePlacesItsControls_data();
    void aTranslationsTemplatePlacesItsControls();
};

namespace {

enum class Dialog { Mixer, Option };

} // namespace

Q_DECLARE_METATYPE(Dialog)

namespace {

// The main dialog, or the options dialog shown over it.
class Dialogs final {
public:
    explicit Dialogs(Dialog which)
    {
        m_fx.open();
        if (which == Dialog::Option) {
            m_option = std::make_unique<COptionDlg>(&m_fx.dlg());
            m_option->Create();
        }
    }

    QWidget* find(const QString& name)
    {
        QWidget* dialog = m_option ? static_cast<QWidget*>(m_option.get()) : &m_fx.dlg();
        return dialog->findChild<QWidget*>(name);
    }

private:
    MixerFixture m_fx;
    std::unique_ptr<COptionDlg> m_option;
};

struct Placed {
    Dialog dialog;
    const char* name;
    QRect units;
};

// Those a font of their own would size otherwise: labels, radio buttons,
// check boxes.
const Placed kPlaced[] = {
    {Dialog::Mixer, "LabelRed", {58, 16, 12, 8}},
    {Dialog::Mixer, "LabelGreen", {58, 31, 18, 8}},
    {Dialog::Mixer, "LabelBlue", {58, 46, 14, 8}},
    {Dialog::Mixer, "IDC_SELECT1", {12, 111, 16, 8}},
    {Dialog::Mixer, "IDC_SELECT2", {12, 123, 17, 8}},
    {Dialog::Mixer, "IDC_SELECT3", {12, 135, 16, 8}},
    {Dialog::Mixer, "IDC_SELECT4", {12, 147, 16, 8}},
    {Dialog::Mixer, "IDC_SELECT5", {12, 159, 16, 8}},
    {Dialog::Option, "IDC_OPT_COLORSAVE", {13, 13, 87, 9}},
    {Dialog::Option, "IDC_OPT_CODESTYLE", {13, 26, 85, 9}},
    {Dialog::Option, "LabelPageSize", {13, 66, 87, 8}},
    {Dialog::Option, "IDC_OPT_PALETTECLICK", {14, 100, 106, 10}},
    {Dialog::Option, "IDC_OPT_BUTTONCHANGE", {14, 112, 118, 10}},
    {Dialog::Option, "IDC_OPT_COLORMAKERLOAD", {14, 124, 118, 10}},
    {Dialog::Option, "IDC_OPT_TITLECHANGE", {13, 51, 105, 10}},
    {Dialog::Option, "IDC_OPT_DRAGMODE", {13, 38, 135, 10}},
};

// The row's control; `dialogs` keeps its dialog open.
template <typename T> T* rowControl(std::optional<Dialogs>& dialogs)
{
    QFETCH(Dialog, dialog);
    QFETCH(QString, name);
    dialogs.emplace(dialog);
    return qobject_cast<T*>(dialogs->find(name));
}

enum class Rows { All, Labels, Buttons };

void addRows(Rows rows)
{
    QTest::addColumn<Dialog>("dialog");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("units");
    for (const Placed& placed : kPlaced) {
        const bool label = QByteArray(placed.name).startsWith("Label");
        if (rows == Rows::All || (rows == Rows::Labels) == label)
            QTest::newRow(placed.name) << placed.dialog << QString::fromLatin1(placed.name) << placed.units;
    }
}

} // namespace

void TestDialogTemplates::initTestCase() { initMixerTestCase(); }

void TestDialogTemplates::controlHasItsTemplateRectangle_data() { addRows(Rows::All); }

void TestDialogTemplates::controlHasItsTemplateRectangle()
{
    QFETCH(QRect, units);
    std::optional<Dialogs> dialogs;
    QWidget* control = rowControl<QWidget>(dialogs);
    QVERIFY(control);
    QCOMPARE(control->geometry(), dialogUnitsToPixels(units.x(), units.y(), units.width(), units.height()));
}

void TestDialogTemplates::labelShowsItsWholeText_data() { addRows(Rows::Labels); }

// Our fonts run wider than the template's: the text is condensed to fit.
void TestDialogTemplates::labelShowsItsWholeText()
{
    std::optional<Dialogs> dialogs;
    auto* label = rowControl<QLabel>(dialogs);
    QVERIFY(label);
    QVERIFY(!label->text().isEmpty());
    const int wide = QFontMetrics(label->font()).horizontalAdvance(label->text());
    QVERIFY2(wide <= label->contentsRect().width(), qPrintable(QString::number(wide)));
    QCOMPARE(label->font().pixelSize(), dialogFont().pixelSize());
}

void TestDialogTemplates::clickInTheBlankRightPartOfAButton_data() { addRows(Rows::Buttons); }

// The last column of its rectangle, far right of its text.
void TestDialogTemplates::clickInTheBlankRightPartOfAButton()
{
    std::optional<Dialogs> dialogs;
    auto* button = rowControl<QAbstractButton>(dialogs);
    QVERIFY(button);
    const bool before = button->isChecked();
    // A radio button already checked stays checked: uncheck it through another first.
    if (before && button->autoExclusive()) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    const bool expected = button->autoExclusive() ? true : !before;
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(button->width() - 1, button->height() / 2));
    QCOMPARE(button->isChecked(), expected);
}

namespace {

// Under the C locale, whose translation is none (""); "xx" is shown nowhere.
constexpr TemplateColumn kTestColumns[] = {{"", 50, 10}, {"", 80, 5}, {"xx", 20, 30}};
constexpr TemplatePlace kTestPlaces[] = {{"", "Placed", 60, 2, 10, 12}, {"xx", "Left", 0, 0, 1, 1}};
const DialogTemplate kTestTemplate{"IDD_TEST", "", 100, 40, Qt::Dialog, kTestColumns, 3, kTestPlaces, 2};

} // namespace

void TestDialogTemplates::aTranslationsTemplatePlacesItsControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("units"); // where the translation's template puts it
    QTest::newRow("left of every column") << "Left" << QRect(10, 5, 30, 8);
    QTest::newRow("ends where a column starts") << "Before" << QRect(30, 20, 20, 8);
    QTest::newRow("across the first column") << "Across" << QRect(45, 5, 20, 8);
    QTest::newRow("across both") << "Wide" << QRect(40, 30, 60, 8);
    QTest::newRow("starts at a column") << "AtColumn" << QRect(60, 20, 10, 8);
    QTest::newRow("right of both") << "Right" << QRect(100, 5, 5, 8);
    QTest::newRow("placed otherwise, then moved") << "Placed" << QRect(70, 2, 10, 12);
}

// Controls right of a column move by its width, controls across it widen,
// a control placed otherwise is placed by the original's units and then
// moved; another translation's columns and places change nothing.
void TestDialogTemplates::aTranslationsTemplatePlacesItsControls()
{
    QFETCH(QString, name);
    QFETCH(QRect, units);
    QWidget dialog;
    QCOMPARE(useTemplateColumns(&dialog, kTestTemplate), 15);
    QCOMPARE(templateColumnsWidth(&dialog), dialogUnitsToPixels(0, 0, 15, 0).width());
    using K = ControlKind;
    createControls(&dialog, {
                                {IDC_STATIC, "Left", K::Label, "", 10, 5, 30, 8, kNoStyle},
                                {IDC_STATIC, "Before", K::Label, "", 30, 20, 20, 8, kNoStyle},
                                {IDC_STATIC, "Across", K::Label, "", 45, 5, 10, 8, kNoStyle},
                                {IDC_STATIC, "Wide", K::Label, "", 40, 30, 45, 8, kNoStyle},
                                {IDC_STATIC, "AtColumn", K::Label, "", 50, 20, 10, 8, kNoStyle},
                                {IDC_STATIC, "Right", K::Label, "", 85, 5, 5, 8, kNoStyle},
                                {IDC_STATIC, "Placed", K::Label, "", 20, 20, 5, 8, kNoStyle},
                            });
    auto* control = dialog.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), dialogUnitsToPixels(units.x(), units.y(), units.width(), units.height()));
}

QTEST_MAIN(TestDialogTemplates)
#include "tst_dialogtemplates.moc"
