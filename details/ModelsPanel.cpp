#include "details/ModelsPanel.h"

#include "copystr/CopyAsFormats.h"
#include "copystr/CopyString.h"
#include "details/ColorLabel.h"
#include "details/CopyButton.h"
#include "details/Labels.h"
#include "details/Swatch.h"
#include "dialogkit/ClipboardWrite.h"
#include "judge/NearestName.h"
#include "language/Translations.h"
#include "language/UiLanguage.h"
#include "mixer/ColorRef.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

#include <iterator>

namespace {

constexpr char kTitle[] = QT_TRANSLATE_NOOP("ModelsPanel", "Colour");
// %1: the text the button copies.
constexpr char kCopyName[] = QT_TRANSLATE_NOOP("ModelsPanel", "Copy %1");
constexpr char kCssName[] = QT_TRANSLATE_NOOP("ModelsPanel", "Nearest CSS colour name");
constexpr char kJapaneseName[] = QT_TRANSLATE_NOOP("ModelsPanel", "Nearest traditional Japanese colour name");
constexpr char kCellName[] = QT_TRANSLATE_NOOP("ModelsPanel", "Name in the palette");

// The lines' object names: the CSS forms of Copy as, in its order, then CMYK.
const char* const kLineNames[] = {"DetailsHex", "DetailsRgb",   "DetailsHsl",   "DetailsHwb", "DetailsLab",
                                  "DetailsLch", "DetailsOklab", "DetailsOklch", "DetailsCmyk"};
constexpr std::size_t kLines = std::size(kLineNames);
// Written as the code field writes it, in the code style's case; the other
// lines by their templates.
constexpr std::size_t kHexLine = 0;

// Colours whose texts are the longest a form writes: a line is as wide as
// the widest of them.
constexpr huemix::Color kWidestColors[] = {huemix::Color(0x000000), huemix::Color(0xFFFFFF), huemix::Color(0x0000FF),
                                           huemix::Color(0x00FF00), huemix::Color(0xFF0000), huemix::Color(0xFF00FF),
                                           huemix::Color(0x808080), huemix::Color(0x563412)};

constexpr int kSwatchSide = 32;

// The longest names of the two tables.
const QStringList kWidestNames = {QStringLiteral("≈ lightgoldenrodyellow"), QStringLiteral("≈ かきつばた色")};

} // namespace

ModelsPanel::ModelsPanel(QWidget* parent) : QWidget(parent)
{
    for (std::size_t i = kHexLine + 1; i < huemix::kCssCopyAsForms; ++i)
        m_forms.push_back(std::make_unique<huemix::CopyStringExpander>(QString::fromUtf8(huemix::kCopyAsTemplates[i])));
    m_forms.push_back(std::make_unique<huemix::CopyStringExpander>(QString::fromUtf8(huemix::kCmykTemplate)));
    auto* column = panelColumn(this, QStringLiteral("DetailsModels"), tr(kTitle));
    buildHeader(column);
    auto* lines = new QGridLayout;
    column->addLayout(lines);
    buildLines(lines);
}

ModelsPanel::~ModelsPanel() = default;

// The swatch, the nearest CSS name, and with the Japanese language the
// nearest traditional Japanese name.
void ModelsPanel::buildHeader(QVBoxLayout* column)
{
    auto* header = new QHBoxLayout;
    m_swatch = new ColorLabel(QStringLiteral("DetailsSwatch"), font().pixelSize(), this);
    m_swatch->setFixedSize(kSwatchSide, kSwatchSide);
    auto* names = new QVBoxLayout;
    m_name = valueLabel(QStringLiteral("DetailsName"), kWidestNames, this);
    m_name->setAccessibleDescription(tr(kCssName));
    readableByKeys(m_name);
    names->addWidget(m_name);
    if (huemix::installedTranslation() == QLatin1String(huemix::translation::kJapanese)) {
        m_japaneseName = valueLabel(QStringLiteral("DetailsJapaneseName"), kWidestNames, this);
        m_japaneseName->setAccessibleDescription(tr(kJapaneseName));
        readableByKeys(m_japaneseName);
        names->addWidget(m_japaneseName);
    }
    // As wide as the nearest names; a longer name is cut with an ellipsis.
    m_cellName = valueLabel(QStringLiteral("DetailsCellName"), kWidestNames, this);
    m_cellName->setAccessibleDescription(tr(kCellName));
    m_cellName->hide();
    names->addWidget(m_cellName);
    header->addWidget(m_swatch);
    header->addLayout(names);
    header->addStretch();
    column->addLayout(header);
}

void ModelsPanel::buildLines(QGridLayout* grid)
{
    for (std::size_t i = 0; i < kLines; ++i) {
        QStringList widest;
        for (const huemix::Color color : kWidestColors) {
            for (const huemix::CodeStyle codeStyle : {huemix::CodeStyle::Lower, huemix::CodeStyle::Upper})
                widest << lineText(i, color, codeStyle);
        }
        const QString name = QString::fromLatin1(kLineNames[i]);
        const int index = int(m_lines.size());
        Line line{valueLabel(name, widest, this), new CopyButton(name + QLatin1String("Copy"), this)};
        grid->addWidget(line.text, index, 0);
        grid->addWidget(line.copy, index, 1);
        connect(line.copy, &CopyButton::clicked, this, [this, index] { copyLine(index); });
        m_lines << line;
    }
    grid->setColumnStretch(2, 1);
}

void ModelsPanel::showColor(huemix::Color color, huemix::CodeStyle codeStyle)
{
    m_swatch->setColors(qColorOf(color), qColorOf(color));
    m_swatch->setAccessibleName(huemix::formatColorCode(color, codeStyle));
    m_name->setText(huemix::formatNearestName(huemix::nearestCssName(color)));
    if (m_japaneseName)
        m_japaneseName->setText(huemix::formatNearestName(huemix::nearestJisName(color)));
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString text = lineText(std::size_t(i), color, codeStyle);
        m_lines[i].text->setText(text);
        m_lines[i].copy->setCopyName(tr(kCopyName).arg(text));
    }
}

void ModelsPanel::showCellName(const QString& name)
{
    const QString shown = m_cellName->fontMetrics().elidedText(name, Qt::ElideRight, m_cellName->width());
    m_cellName->setText(shown);
    m_cellName->setToolTip(shown == name ? QString() : name);
    m_cellName->setAccessibleName(name);
    m_cellName->setVisible(!name.isEmpty());
}

// Copy as's hex keeps CSS's lower case: this line is the code field's.
QString ModelsPanel::lineText(std::size_t index, huemix::Color color, huemix::CodeStyle codeStyle) const
{
    if (index == kHexLine)
        return huemix::formatColorCode(color, codeStyle);
    return m_forms[index - kHexLine - 1]->expand(color);
}

void ModelsPanel::copyLine(int index)
{
    const QString text = m_lines[index].text->text();
    ClipboardWrite(window(), [text] { return text; });
    m_lines[index].copy->showCopied();
}
