#include "details/HistoryPanel.h"

#include "details/Labels.h"
#include "details/Swatch.h"
#include "details/SwatchStrip.h"
#include "history/ColorHistory.h"
#include "mixer/ColorRef.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

constexpr char kTitle[] = QT_TRANSLATE_NOOP("HistoryPanel", "History");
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
    row->addWidget(m_strip);
    row->addStretch();
    connect(m_strip, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { choose(m_strip->row(item)); });
    connect(m_strip, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { choose(m_strip->row(item)); });
}

void HistoryPanel::showHistory(const QList<huemix::Color>& colors, huemix::CodeStyle codeStyle)
{
    m_colors = colors;
    for (int i = 0; i < colors.size(); ++i)
        m_strip->setSwatch(i, qColorOf(colors[i]), huemix::formatColorCode(colors[i], codeStyle));
    m_strip->truncate(int(colors.size()));
}

void HistoryPanel::choose(int index)
{
    if (index >= 0 && index < m_colors.size())
        emit colorChosen(m_colors[index]);
}
