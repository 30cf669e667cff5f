#include "picker/PickerLoupe.h"

#include <QPainter>
#include <QTextBoundaryFinder>

#include <utility>
#include <vector>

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

void drawReference(QPainter& painter, const QString& text)
{
    const int left = kFrame + 2;
    const int width = loupeSize().width() - 2 * kFrame - 4;
    const int lineHeight = kReferenceHeight / 2;
    const auto [first, second] = loupeReferenceLines(text, painter.fontMetrics(), width);
    painter.setPen(Qt::black);
    painter.drawText(QRect(left, kInfoTop + kInfoHeight, width, lineHeight), Qt::AlignVCenter | Qt::AlignLeft, first);
    painter.drawText(QRect(left, kInfoTop + kInfoHeight + lineHeight, width, lineHeight),
                     Qt::AlignVCenter | Qt::AlignLeft, second);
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

std::pair<QString, QString> loupeReferenceLines(const QString& text, const QFontMetrics& metrics, int width)
{
    const auto fits = [&metrics, width](const QString& line) { return metrics.horizontalAdvance(line) <= width; };
    if (fits(text))
        return {text, QString()};
    std::vector<int> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (int at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary())
        breaks.push_back(at);
    for (auto at = breaks.rbegin(); at != breaks.rend(); ++at) {
        const QString first = text.left(*at).trimmed();
        const QString second = text.mid(*at).trimmed();
        if (fits(first) && fits(second))
            return {first, second};
    }
    for (const int at : breaks) {
        const QString second = text.mid(at).trimmed();
        if (fits(second))
            return {metrics.elidedText(text.left(at).trimmed(), Qt::ElideMiddle, width), second};
    }
    const int at = breaks.empty() ? 0 : breaks.front();
    return {text.left(at).trimmed(), metrics.elidedText(text.mid(at).trimmed(), Qt::ElideMiddle, width)};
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
