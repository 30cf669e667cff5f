#include "picker/PickerLoupe.h"

#include <QPainter>
#include <QTextLayout>

using namespace loupe;

namespace {

constexpr int kCells = 2 * kRadius + 1;
constexpr int kAreaSide = kCells * kZoom;
constexpr int kWidestSide = 2 * kRadius - 1;

// Black on light colours, white on dark ones, so the frame shows on any pixel.
QColor contrastFor(QRgb color) { return qGray(color) >= 128 ? Qt::black : Qt::white; }

// Cells first to last (of cells a side) in the loupe's coordinates: the same
// area whatever the count, each cell a whole number of pixels.
QRect cellSpan(int first, int last, int cells)
{
    const auto edge = [cells](int index) { return kFrame + index * kAreaSide / cells; };
    return QRect(QPoint(edge(first), edge(first)), QPoint(edge(last + 1) - 1, edge(last + 1) - 1));
}

void drawArea(QPainter& painter, const QImage& area)
{
    const int cells = area.width();
    const QImage pixels = area.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < cells && y < pixels.height(); ++y) {
        const QRect row = cellSpan(y, y, cells);
        for (int x = 0; x < cells; ++x) {
            const QRect column = cellSpan(x, x, cells);
            const QRgb pixel = pixels.pixel(x, y);
            painter.fillRect(QRect(column.left(), row.top(), column.width(), row.height()),
                             qAlpha(pixel) == 0 ? QColor(Qt::black) : QColor(pixel));
        }
    }
}

// The square of side cells about the centre of the area, framed.
void drawSquareFrame(QPainter& painter, QRgb color, int cells, int side)
{
    const int centre = cells / 2;
    const QRect square = cellSpan(centre - side / 2, centre + side / 2, cells);
    painter.setPen(contrastFor(color));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(square.topLeft() - QPoint(1, 1), square.bottomRight()));
}

// The strip below the pixels.
constexpr int kInfoTop = kFrame + kAreaSide + kFrame;

void drawInfo(QPainter& painter, QRgb color, const QString& code)
{
    const QRect swatch = loupeSwatch();
    painter.fillRect(swatch.adjusted(-1, -1, 1, 1), Qt::black);
    painter.fillRect(swatch, QColor(color));
    const QRect text(swatch.right() + 5, kInfoTop, loupeSize().width() - swatch.right() - 6, kInfoHeight);
    painter.setPen(Qt::black);
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, code);
}

// Where the first line ends: at a space where the rest then fits the second
// line, else wherever the first is full (a long token name).
int firstLineLength(const QString& text, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    for (const auto mode : {QTextOption::WrapAtWordBoundaryOrAnywhere, QTextOption::WrapAnywhere}) {
        QTextOption option;
        option.setWrapMode(mode);
        QTextLayout layout(text, font);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine first = layout.createLine();
        if (!first.isValid()) {
            layout.endLayout();
            return int(text.size());
        }
        first.setLineWidth(width);
        layout.endLayout();
        if (metrics.horizontalAdvance(text.mid(first.textLength()).trimmed()) <= width)
            return first.textLength();
        if (mode == QTextOption::WrapAnywhere)
            return first.textLength();
    }
    return int(text.size());
}

// On two lines; what is still too long loses its middle, so that the
// distance at the end stays.
void drawReference(QPainter& painter, const QString& text)
{
    const int left = kFrame + 2;
    const int width = loupeSize().width() - 2 * kFrame - 4;
    const int lineHeight = kReferenceHeight / 2;
    const int split = firstLineLength(text, painter.font(), width);
    const QString lines[2] = {text.left(split).trimmed(),
                              painter.fontMetrics().elidedText(text.mid(split).trimmed(), Qt::ElideMiddle, width)};
    painter.setPen(Qt::black);
    for (int i = 0; i < 2; ++i)
        painter.drawText(QRect(left, kInfoTop + kInfoHeight + i * lineHeight, width, lineHeight),
                         Qt::AlignVCenter | Qt::AlignLeft, lines[i]);
}

void drawTemplateText(QPainter& painter, const QString& text, int top)
{
    const QRect line(kFrame + 2, top, loupeSize().width() - 2 * kFrame - 4, kTemplateHeight);
    painter.setPen(Qt::black);
    painter.drawText(line, Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, line.width()));
}

} // namespace

QSize loupeSize(bool withReference)
{
    return QSize(kAreaSide + 2 * kFrame,
                 kAreaSide + 2 * kFrame + kInfoHeight + (withReference ? kReferenceHeight : 0) + kTemplateHeight);
}

QRect loupeSwatch() { return QRect(kFrame + 2, kInfoTop + 2, kSwatchWidth, kInfoHeight - 4); }

QRect loupeArea(QPoint hotSpot, int side)
{
    const int radius = side <= kWidestSide ? kRadius : kWideRadius;
    return QRect(hotSpot - QPoint(radius, radius), QSize(2 * radius + 1, 2 * radius + 1));
}

QPoint loupePosition(QPoint hotSpot, const QRect& screen, QSize size)
{
    int x = hotSpot.x() + kGap;
    int y = hotSpot.y() + kGap;
    if (x + size.width() - 1 > screen.right())
        x = hotSpot.x() - kGap - size.width() + 1;
    if (y + size.height() - 1 > screen.bottom())
        y = hotSpot.y() - kGap - size.height() + 1;
    return QPoint(x, y);
}

void drawLoupe(QPainter& painter, const QImage& area, QRgb color, const LoupeTexts& texts, int side)
{
    const QRect whole(QPoint(0, 0), loupeSize(texts.reference.has_value()));
    painter.fillRect(whole, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(whole.adjusted(0, 0, -1, -1));
    drawArea(painter, area);
    drawSquareFrame(painter, color, area.width(), 1);
    if (side > 1)
        drawSquareFrame(painter, color, area.width(), side);
    drawInfo(painter, color, texts.code);
    int templateTop = kInfoTop + kInfoHeight;
    if (texts.reference) {
        drawReference(painter, *texts.reference);
        templateTop += kReferenceHeight;
    }
    drawTemplateText(painter, texts.templateText, templateTop);
}
