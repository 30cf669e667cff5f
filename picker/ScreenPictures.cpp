#include "picker/ScreenPictures.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

std::vector<int> matchPictures(const QList<QScreen*>& screens, const CapturedScreens& pictures)
{
    std::vector<int> match(std::size_t(screens.size()), -1);
    for (int i = 0; i < screens.size(); ++i) {
        for (int j = 0; j < pictures.size() && match[std::size_t(i)] < 0; ++j) {
            if (!pictures[j].name.isEmpty() && pictures[j].name == screens[i]->name())
                match[std::size_t(i)] = j;
        }
        for (int j = 0; j < pictures.size() && match[std::size_t(i)] < 0; ++j) {
            if (pictures[j].name.isEmpty() && pictures[j].position == screens[i]->geometry().topLeft())
                match[std::size_t(i)] = j;
        }
    }
    if (screens.size() == 1 && pictures.size() == 1)
        match[0] = 0;
    return match;
}

namespace {

// A desktop of screens of different scales comes at the largest: the others'
// pixels twice or more over. Back to one a physical pixel, so that an arrow
// steps one and the loupe magnifies them (nearest: the repeats are equal).
QImage toPhysicalPixels(QImage part, const QScreen& screen)
{
    const QSize physical(int(std::lround(screen.geometry().width() * screen.devicePixelRatio())),
                         int(std::lround(screen.geometry().height() * screen.devicePixelRatio())));
    if (part.width() <= physical.width() || part.height() <= physical.height())
        return part;
    return part.scaled(physical, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

CapturedScreens picturesOfDesktop(const QImage& picture)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() == 1)
        return {{screens[0]->name(), screens[0]->geometry().topLeft(), picture}};
    QRect desktop;
    for (const QScreen* screen : screens)
        desktop |= screen->geometry();
    const double scale = desktop.width() > 0 ? double(picture.width()) / desktop.width() : 1.0;
    CapturedScreens pictures;
    for (const QScreen* screen : screens) {
        const QRect place = screen->geometry().translated(-desktop.topLeft());
        const QRect cut(int(place.x() * scale), int(place.y() * scale), int(place.width() * scale),
                        int(place.height() * scale));
        pictures.append({screen->name(), screen->geometry().topLeft(), toPhysicalPixels(picture.copy(cut), *screen)});
    }
    return pictures;
}
