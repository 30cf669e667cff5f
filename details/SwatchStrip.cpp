#include "details/SwatchStrip.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int kColorRole = Qt::UserRole;

// Paints the colour over the whole cell: no text, no icon margins; a
// selected swatch is framed, the focused one ringed in black and white.
class SwatchDelegate final : public QStyledItemDelegate {
public:
    SwatchDelegate(QSize swatch, QObject* parent) : QStyledItemDelegate(parent), m_swatch(swatch) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect box = option.rect.adjusted(0, 0, -1, -1);
        painter->fillRect(box, index.data(kColorRole).value<QColor>());
        painter->setPen(option.palette.color(QPalette::Shadow));
        painter->drawRect(box);
        if (option.state & QStyle::State_Selected) {
            painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
            painter->drawRect(box.adjusted(1, 1, 0, 0));
        }
        if (option.state & QStyle::State_HasFocus) {
            // White inside black: whatever the swatch and whatever lies around
            // it, one of the two rings stands out from it by 4.5:1 or more.
            painter->setPen(Qt::black);
            painter->drawRect(box.adjusted(1, 1, -1, -1));
            painter->setPen(Qt::white);
            painter->drawRect(box.adjusted(2, 2, -2, -2));
        }
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return m_swatch; }

private:
    QSize m_swatch;
};

} // namespace

SwatchStrip::SwatchStrip(const QString& objectName, const QString& accessibleName, int columns, int rows, QSize swatch,
                         QWidget* parent)
    : QListWidget(parent)
{
    setObjectName(objectName);
    setAccessibleName(accessibleName);
    setItemDelegate(new SwatchDelegate(swatch, this));
    setFlow(QListView::LeftToRight);
    setWrapping(rows > 1);
    setUniformItemSizes(true);
    setSpacing(0);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setFocusPolicy(Qt::StrongFocus);
    // Where no swatch is, the window shows through.
    QPalette colors = palette();
    colors.setColor(QPalette::Base, colors.color(QPalette::Window));
    setPalette(colors);
    setGridSize(swatch);
    // One pixel over the row's width: the view wraps a row that reaches its edge.
    setFixedSize(columns * swatch.width() + 1, rows * swatch.height());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SwatchStrip::setSwatch(int index, QColor color, const QString& name)
{
    while (count() <= index)
        addItem(new QListWidgetItem);
    QListWidgetItem* swatch = item(index);
    if (swatch->data(kColorRole).value<QColor>() == color && swatch->data(Qt::AccessibleTextRole) == name)
        return;
    swatch->setData(kColorRole, color);
    swatch->setData(Qt::AccessibleTextRole, name);
    swatch->setData(Qt::ToolTipRole, name);
}

void SwatchStrip::truncate(int count)
{
    while (this->count() > count)
        delete takeItem(this->count() - 1);
}

QColor SwatchStrip::colorAt(int index) const
{
    const QListWidgetItem* swatch = item(index);
    return swatch ? swatch->data(kColorRole).value<QColor>() : QColor();
}

QSize SwatchStrip::sizeHint() const { return minimumSize(); }
