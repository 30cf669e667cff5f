#include "details/ContrastPanel.h"

#include "details/ColorLabel.h"
#include "details/Labels.h"
#include "details/Swatch.h"
#include "details/SwatchStrip.h"
#include "judge/NearestPassing.h"
#include "mixer/ColorRef.h"
#include "palette/CellName.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr char kTitle[] = QT_TRANSLATE_NOOP("ContrastPanel", "Contrast");
constexpr char kBackground[] = QT_TRANSLATE_NOOP("ContrastPanel", "Background:");
constexpr char kWhite[] = QT_TRANSLATE_NOOP("ContrastPanel", "White");
constexpr char kBlack[] = QT_TRANSLATE_NOOP("ContrastPanel", "Black");
constexpr char kCells[] = QT_TRANSLATE_NOOP("ContrastPanel", "Background from the palette");
constexpr char kRatio[] = QT_TRANSLATE_NOOP("ContrastPanel", "WCAG 2 contrast ratio:");
constexpr char kLightness[] = QT_TRANSLATE_NOOP("ContrastPanel", "APCA:");
constexpr char kLightnessName[] = QT_TRANSLATE_NOOP("ContrastPanel", "APCA lightness contrast");
constexpr char kPass[] = QT_TRANSLATE_NOOP("ContrastPanel", "pass");
constexpr char kFail[] = QT_TRANSLATE_NOOP("ContrastPanel", "fail");
// %1: a level's name; %2: pass or fail.
constexpr char kMark[] = QT_TRANSLATE_NOOP("ContrastPanel", "%1: %2");
// %1: the size of the text in pixels.
constexpr char kSample[] = QT_TRANSLATE_NOOP("ContrastPanel", "Sample text at %1 px");
constexpr char kLevel[] = QT_TRANSLATE_NOOP("ContrastPanel", "Level:");
// %1: the colour's code; %2: its contrast ratio, as "4.54:1".
constexpr char kApply[] = QT_TRANSLATE_NOOP("ContrastPanel", "Use %1 (%2)");
constexpr char kNonePasses[] = QT_TRANSLATE_NOOP("ContrastPanel", "No lightness passes");
constexpr char kPassesAsItIs[] = QT_TRANSLATE_NOOP("ContrastPanel", "Passes as it is");

struct LevelRow {
    huemix::ContrastLevel level;
    const char* name;
    const char* objectName;
};

// clang-format off
constexpr LevelRow kLevels[] = {
    {huemix::ContrastLevel::AaNormal, QT_TRANSLATE_NOOP("ContrastPanel", "AA normal text"), "DetailsAaNormal"},
    {huemix::ContrastLevel::AaLarge, QT_TRANSLATE_NOOP("ContrastPanel", "AA large text"), "DetailsAaLarge"},
    {huemix::ContrastLevel::AaaNormal, QT_TRANSLATE_NOOP("ContrastPanel", "AAA normal text"), "DetailsAaaNormal"},
    {huemix::ContrastLevel::AaaLarge, QT_TRANSLATE_NOOP("ContrastPanel", "AAA large text"), "DetailsAaaLarge"},
};
// clang-format on

constexpr int kSmallText = 16;
constexpr int kLargeText = 24;
constexpr huemix::Color kWhiteColor(255, 255, 255);
constexpr huemix::Color kBlackColor(0, 0, 0);

QPushButton* choiceButton(const char* objectName, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setCheckable(true);
    return button;
}

// As large as the largest of the texts with a swatch beside them makes it.
void fixButtonSize(QPushButton* button, const QIcon& swatch, const QStringList& texts)
{
    button->setIcon(swatch);
    QSize largest;
    for (const QString& text : texts) {
        button->setText(text);
        largest = largest.expandedTo(button->sizeHint());
    }
    button->setIcon(QIcon());
    button->setText(QString());
    button->setFixedSize(largest);
}

// A value right after its label, however wide the marks below it make the
// grid's columns in a language.
QHBoxLayout* besideItsLabel(QLabel* label, QLabel* value)
{
    label->setBuddy(value);
    auto* pair = new QHBoxLayout;
    pair->addWidget(label);
    pair->addWidget(value);
    pair->addStretch();
    return pair;
}

QString markText(const LevelRow& row, bool passed)
{
    return ContrastPanel::tr(kMark).arg(ContrastPanel::tr(row.name), ContrastPanel::tr(passed ? kPass : kFail));
}

} // namespace

ContrastPanel::ContrastPanel(QWidget* parent) : QWidget(parent)
{
    auto* column = panelColumn(this, QStringLiteral("DetailsContrast"), tr(kTitle));
    buildBackgroundRow(column);
    buildJudgement(column);
    buildSamples(column);
    buildFix(column);
    chooseWhiteOrBlack(kWhiteColor);
}

// "Background:" names the three choices together, as a group that screen
// readers announce on the way in, not the first of them.
void ContrastPanel::buildBackgroundRow(QVBoxLayout* column)
{
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr(kBackground), this);
    auto* choices = new QWidget(this);
    choices->setObjectName(QStringLiteral("DetailsBackground"));
    markAsGroup(choices);
    auto* inside = new QHBoxLayout(choices);
    inside->setContentsMargins(0, 0, 0, 0);
    m_white = choiceButton("DetailsWhite", tr(kWhite), choices);
    m_black = choiceButton("DetailsBlack", tr(kBlack), choices);
    m_cells = new SwatchStrip(QStringLiteral("DetailsBackgroundCells"), tr(kCells), huemix::kPaletteColumns, 2,
                              SwatchStrip::kCellSwatch, choices);
    m_cells->setSelectionMode(QAbstractItemView::SingleSelection);
    label->setBuddy(choices);
    inside->addWidget(m_white);
    inside->addWidget(m_black);
    inside->addWidget(m_cells);
    row->addWidget(label);
    row->addWidget(choices);
    row->addStretch();
    column->addLayout(row);
    // Toggled, not clicked: a screen reader's Toggle changes the check alone.
    connect(m_white, &QPushButton::toggled, this, [this](bool on) { takeChoice(kWhiteColor, on); });
    connect(m_black, &QPushButton::toggled, this, [this](bool on) { takeChoice(kBlackColor, on); });
    connect(m_cells, &QListWidget::itemSelectionChanged, this, &ContrastPanel::chooseCell);
}

// A check is the background chosen: checking one chooses it, and the chosen
// one cannot be unchecked but by choosing another.
void ContrastPanel::takeChoice(huemix::Color background, bool checked)
{
    if (checked && background != m_background)
        chooseWhiteOrBlack(background);
    else if (!checked && background == m_background && m_cells->selectedItems().isEmpty())
        (background == kWhiteColor ? m_white : m_black)->setChecked(true);
}

void ContrastPanel::buildJudgement(QVBoxLayout* column)
{
    auto* grid = new QGridLayout;
    auto* ratioLabel = new QLabel(tr(kRatio), this);
    m_ratio = valueLabel(QStringLiteral("DetailsRatio"), {QStringLiteral("21.00:1")}, this);
    readableByKeys(m_ratio);
    auto* lightnessLabel = new QLabel(tr(kLightness), this);
    m_lightness = valueLabel(QStringLiteral("DetailsLightness"), {QStringLiteral("Lc -108.0")}, this);
    readableByKeys(m_lightness);
    m_lightness->setAccessibleDescription(tr(kLightnessName));
    grid->addLayout(besideItsLabel(ratioLabel, m_ratio), 0, 0, 1, 2);
    grid->addLayout(besideItsLabel(lightnessLabel, m_lightness), 0, 2, 1, 2);
    for (std::size_t i = 0; i < m_marks.size(); ++i) {
        const LevelRow& row = kLevels[i];
        m_marks[i] = valueLabel(QString::fromLatin1(row.objectName), {markText(row, true), markText(row, false)}, this);
        readableByKeys(m_marks[i]);
        grid->addWidget(m_marks[i], 1 + int(i) / 2, 2 * (int(i) % 2), 1, 2);
    }
    grid->setColumnStretch(4, 1);
    column->addLayout(grid);
}

void ContrastPanel::buildSamples(QVBoxLayout* column)
{
    m_small = new ColorLabel(QStringLiteral("DetailsSampleSmall"), kSmallText, this);
    m_small->setText(tr(kSample).arg(kSmallText));
    m_large = new ColorLabel(QStringLiteral("DetailsSampleLarge"), kLargeText, this);
    m_large->setText(tr(kSample).arg(kLargeText));
    column->addWidget(m_small);
    column->addWidget(m_large);
}

void ContrastPanel::buildFix(QVBoxLayout* column)
{
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr(kLevel), this);
    m_level = new QComboBox(this);
    m_level->setObjectName(QStringLiteral("DetailsLevel"));
    for (const LevelRow& level : kLevels)
        m_level->addItem(tr(level.name));
    label->setBuddy(m_level);
    m_apply = new QPushButton(this);
    m_apply->setObjectName(QStringLiteral("DetailsNearestPassing"));
    // A fixed size and a background of its own: a new text moves nothing
    // around the button and repaints nothing beneath it.
    fixButtonSize(
        m_apply, m_swatch.icon(),
        {tr(kApply).arg(QStringLiteral("#DDDDDD"), QStringLiteral("21.00:1")), tr(kNonePasses), tr(kPassesAsItIs)});
    m_apply->setAutoFillBackground(true);
    row->addWidget(label);
    row->addWidget(m_level);
    row->addWidget(m_apply);
    row->addStretch();
    column->addLayout(row);
    describeLevel();
    connect(m_level, &QComboBox::currentIndexChanged, this, [this] {
        describeLevel();
        refreshFix();
    });
    connect(m_apply, &QPushButton::clicked, this, [this] {
        if (m_fix)
            emit colorApplied(*m_fix);
    });
}

void ContrastPanel::showColor(huemix::Color color, huemix::CodeStyle codeStyle)
{
    m_color = color.rgb();
    m_codeStyle = codeStyle;
    refresh();
}

void ContrastPanel::showCells(const std::array<huemix::Color, huemix::kPaletteCells>& cells,
                              huemix::CodeStyle codeStyle)
{
    for (std::size_t i = 0; i < cells.size(); ++i)
        m_cells->setSwatch(int(i), qColorOf(cells[i]), huemix::cellName(int(i), cells[i], codeStyle));
    // A chosen cell that changed changes the background with it.
    if (!m_cells->selectedItems().isEmpty())
        chooseCell();
}

void ContrastPanel::chooseWhiteOrBlack(huemix::Color background)
{
    m_background = background;
    m_white->setChecked(background == kWhiteColor);
    m_black->setChecked(background == kBlackColor);
    {
        const QSignalBlocker quiet(m_cells);
        m_cells->clearSelection();
    }
    refresh();
}

void ContrastPanel::chooseCell()
{
    const QList<QListWidgetItem*> chosen = m_cells->selectedItems();
    if (chosen.isEmpty())
        return;
    const QColor color = m_cells->colorAt(m_cells->row(chosen.first()));
    m_background = huemix::Color(color.red(), color.green(), color.blue());
    m_white->setChecked(false);
    m_black->setChecked(false);
    refresh();
}

void ContrastPanel::refresh()
{
    const double ratio = huemix::contrastRatio(m_color, m_background);
    m_ratio->setText(huemix::formatContrastRatio(ratio));
    m_lightness->setText(huemix::formatLightnessContrast(huemix::apcaContrast(m_color, m_background)));
    refreshMarks(ratio);
    m_small->setColors(qColorOf(m_color), qColorOf(m_background));
    m_large->setColors(qColorOf(m_color), qColorOf(m_background));
    refreshFix();
}

void ContrastPanel::refreshMarks(double ratio)
{
    QStringList all;
    for (std::size_t i = 0; i < m_marks.size(); ++i) {
        m_marks[i]->setText(markText(kLevels[i], huemix::passes(ratio, kLevels[i].level)));
        all << m_marks[i]->text();
    }
    // Read with the ratio, which is a tab stop.
    m_ratio->setAccessibleDescription(all.join(QLatin1String(", ")));
}

// Orca 43 reads a closed box's value from a text or a selected item of its
// list, and Qt 6.4 offers neither (its name is the value, which the label's
// name replaces): "Level: combo box". Its description is read after it.
void ContrastPanel::describeLevel() { m_level->setAccessibleDescription(m_level->currentText()); }

// The nearest colour that passes the chosen level, offered with its code as
// the code field writes it and its ratio.
void ContrastPanel::refreshFix()
{
    const huemix::ContrastLevel level = kLevels[std::max(0, m_level->currentIndex())].level;
    if (huemix::passes(huemix::contrastRatio(m_color, m_background), level)) {
        showFix(std::nullopt, tr(kPassesAsItIs));
        return;
    }
    const std::optional<huemix::Color> fix = huemix::nearestPassing(m_color, m_background, level);
    if (!fix) {
        showFix(std::nullopt, tr(kNonePasses));
        return;
    }
    const QString ratio = huemix::formatContrastRatio(huemix::contrastRatio(*fix, m_background));
    showFix(fix, tr(kApply).arg(huemix::formatColorCode(*fix, m_codeStyle), ratio));
}

// Sets only what changed: a button's new icon repaints it and what lies
// beneath.
void ContrastPanel::showFix(std::optional<huemix::Color> fix, const QString& text)
{
    if (fix != m_fix) {
        m_fix = fix;
        if (fix)
            m_swatch.setColor(*fix);
        m_apply->setIcon(fix ? m_swatch.icon() : QIcon());
        m_apply->setEnabled(fix.has_value());
    }
    m_apply->setText(text);
}
