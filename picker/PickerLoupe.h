#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <utility>

class QFontMetrics;
class QPainter;

// What the loupe beside the pointer shows while a colour is picked from the
// screen, and where it goes: the screen's pixels around the hot spot, drawn
// large, the hot spot's pixel framed, below them its colour and code, and
// under those the text the selected template makes of it. With reference
// colours, the nearest of them takes two lines between the code and the
// template's text.
namespace loupe {
// Pixels read on each side of the hot spot; the area is 2 * kRadius + 1 wide,
// or 2 * kWideRadius + 1 where the sampled square needs more room.
inline constexpr int kRadius = 5;
inline constexpr int kWideRadius = 8;
inline constexpr int kZoom = 8;
// From the hot spot to the loupe's near corner: more than kRadius, so the
// loupe never covers a pixel it reads.
inline constexpr int kGap = 16;
inline constexpr int kFrame = 1;
inline constexpr int kInfoHeight = 20;
inline constexpr int kSwatchWidth = 24;
inline constexpr int kTemplateHeight = 16;
inline constexpr int kReferenceHeight = 2 * kTemplateHeight;
} // namespace loupe

// withReference: the loupe has the nearest reference's lines.
QSize loupeSize(bool withReference = false);

// Where the hot spot's colour is shown, in the loupe's own coordinates.
QRect loupeSwatch();

// The area of the screen read around the hot spot, in the screen's pixels,
// wide enough for a sampled square of that side to show with a margin.
QRect loupeArea(QPoint hotSpot, int side = 1);

// The loupe's top-left corner: below and right of the hot spot, on the other
// side where that would leave the screen.
QPoint loupePosition(QPoint hotSpot, const QRect& screen, QSize size = loupeSize());

// What the loupe writes of the hot spot's pixel: its code, and the selected
// template's text (cut short with an ellipsis where it is too long).
struct LoupeTexts {
    QString code;
    QString templateText;
    // With reference colours, the nearest one ("≈ --brand-500, ΔE 1.8"):
    // empty where nothing is read; without, no lines for it.
    std::optional<QString> reference = std::nullopt;
};

// The nearest reference's text on the loupe's two lines of that width: broken
// where a line may break, the first line as long as leaves the rest room on
// the second; where no break does, the second keeps the end whole (the
// distance) and the first loses its middle (of a long token name).
std::pair<QString, QString> loupeReferenceLines(const QString& text, const QFontMetrics& metrics, int width);

// area: loupeArea's pixels (any not read, black, or of alpha 0); colour: the
// hot spot's pixel, or the mean of the square of that side, which is outlined.
void drawLoupe(QPainter& painter, const QImage& area, QRgb color, const LoupeTexts& texts, int side = 1);
