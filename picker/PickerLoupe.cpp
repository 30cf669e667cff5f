#include "picker/PickerLoupe.h"

#include <QPainter>

using namespace loupe;

namespace {

constexpr int kCells = 2 * kRadius + 1;
constexpr int kAreaSide = kCells * kZoom;

// Black on light colours, white on dark ones, so the frame shows on any pixel.
QColor contrastFor(QRgb color) { return qGray(color) >= 128 ? Qt::black : Qt::white; }

void drawArea(QPainter& painter, const QImage& area)
{
    const QRect target(kFrame, kFrame, kAreaSide, kAreaSide);
    painter.drawImage(target, area.scaled(kCells, kCells));
}

void drawHotSpotFrame(QPainter& painter, QRgb color)
{
    const QRect cell(kFrame + kRadius * kZoom, kFrame + kRadius * kZoom, kZoom, kZoom);
    painter.setPen(contrastFor(color));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell.adjusted(-1, -1, 0, 0));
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

void drawTemplateText(QPainter& painter, const QString& text)
{
    const int top = kFrame + kAreaSide + kFrame + kInfoHeight;
    const QRect line(kFrame + 2, top, loupeSize().width() - 2 * kFrame - 4, kTemplateHeight);
    painter.setPen(Qt::black);
    painter.drawText(line, Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, line.width()));
}

} // namespace

QSize loupeSize() { return QSize(kAreaSide + 2 * kFrame, kAreaSide + 2 * kFrame + kInfoHeight + kTemplateHeight); }

QRect loupeSwatch() { return QRect(kFrame + 2, kInfoTop + 2, kSwatchWidth, kInfoHeight - 4); }

QRect loupeArea(QPoint hotSpot) { return QRect(hotSpot - QPoint(kRadius, kRadius), QSize(kCells, kCells)); }

QPoint loupePosition(QPoint hotSpot, const QRect& screen)
{
    const QSize size = loupeSize();
    int x = hotSpot.x() + kGap;
    int y = hotSpot.y() + kGap;
    if (x + size.width() - 1 > screen.right())
        x = hotSpot.x() - kGap - size.width() + 1;
    if (y + size.height() - 1 > screen.bottom())
        y = hotSpot.y() - kGap - size.height() + 1;
    return QPoint(x, y);
}

void drawLoupe(QPainter& painter, const QImage& area, QRgb color, const LoupeTexts& texts)
{
    const QRect whole(QPoint(0, 0), loupeSize());
    painter.fillRect(whole, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(whole.adjusted(0, 0, -1, -1));
    drawArea(painter, area);
    drawHotSpotFrame(painter, color);
    drawInfo(painter, color, texts.code);
    drawTemplateText(painter, texts.templateText);
}
