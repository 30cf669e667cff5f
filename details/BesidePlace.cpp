#include "details/BesidePlace.h"

#include <QList>

#include <algorithm>

namespace {

// Between the owner's frame and the window's.
constexpr int kGap = 8;

QPoint insideScreen(QPoint at, QSize size, const QRect& screen)
{
    return {std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())),
            std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()))};
}

qint64 coveredArea(const QRect& owner, const QRect& window)
{
    const QRect covered = owner.intersected(window);
    return covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height();
}

} // namespace

QPoint besidePlace(const QRect& owner, QSize size, const QRect& screen)
{
    // Beside the owner first, in this order; then, where nothing beside it
    // fits, every mix of the edges of the owner and of the screen, one of
    // which covers the least.
    const int xs[] = {owner.right() + 1 + kGap, owner.left() - kGap - size.width(), owner.left(), screen.left(),
                      screen.right() + 1 - size.width()};
    const int ys[] = {owner.top(), owner.bottom() + 1 + kGap, owner.top() - kGap - size.height(), screen.top(),
                      screen.bottom() + 1 - size.height()};
    QList<QPoint> candidates = {{xs[0], ys[0]}, {xs[1], ys[0]}, {xs[2], ys[1]}, {xs[2], ys[2]}};
    for (const int y : ys) {
        for (const int x : xs)
            candidates.append({x, y});
    }
    QPoint best;
    qint64 bestArea = -1;
    for (const QPoint& candidate : candidates) {
        const QPoint at = insideScreen(candidate, size, screen);
        const qint64 area = coveredArea(owner, QRect(at, size));
        if (area == 0)
            return at;
        if (bestArea < 0 || area < bestArea) {
            best = at;
            bestArea = area;
        }
    }
    return best;
}
