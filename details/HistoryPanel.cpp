#include "details/HistoryPanel.h"

#include "details/Labels.h"
#include "details/Swatch.h"
#include "details/SwatchStrip.h"
#include "history/ColorHistory.h"
#include "mixer/ColorRef.h"

#include <QBoxLayout>
#include <QLabel>
#include <QStackedLayout>

namespace {

constexpr char kTitle[] = QT_TRANSLATE_NOOP("HistoryPanel", "History");
constexpr char kNone[] = QT_TRANSLATE_NOOP("HistoryPanel", "No colours yet");
constexpr QSize kSwatch{12, 20};

} // namespace

HistoryPanel::HistoryPanel(QWidget* parent) : QWidget(parent)
{
    auto* column = panelColumn(this, QStringLiteral("DetailsHistory"), tr(kTitle));
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    m_strip = new SwatchStrip(QStringLiteral("DetailsHistoryStrip"), tr(kTitle), huemix::ColorHistory::kLength, 1,
                              kSwatch, this);
    m_strip->setSelectionMode(QAbstractItemView::NoSelection);
    m_none = new QLabel(tr(kNone), this);
    m_none->setObjectName(QStringLiteral("DetailsHistoryNone"));
    // One place for both, as large as the larger: the window keeps its size
    // when the first colour comes.
    m_place = new QStackedLayout;
    row->addLayout(m_place);
    row->addStretch();
    m_place->addWidget(m_strip);
    m_place->addWidget(m_none);
    m_place->setCurrentWidget(m_none);
    connect(m_strip, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { choose(m_strip->row(item)); });
    connect(m_strip, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { choose(m_strip->row(item)); });
}

void HistoryPanel::showHistory(const QList<huemix::Color>& colors, huemix::CodeStyle codeStyle)
{
    m_colors = colors;
    for (int i = 0; i < colors.size(); ++i)
        m_strip->setSwatch(i, qColorOf(colors[i]), huemix::formatColorCode(colors[i], codeStyle));
    m_strip->truncate(int(colors.size()));
    m_place->setCurrentWidget(colors.isEmpty() ? static_cast<QWidget*>(m_none) : m_strip);
}

void HistoryPanel::choose(int index)
{
    if (index >= 0 && index < m_colors.size())
        emit colorChosen(m_colors[index]);
}
