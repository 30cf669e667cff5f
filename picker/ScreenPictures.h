#pragma once

#include "picker/CapturedScreen.h"

#include <QList>

#include <vector>

class QScreen;

// For each screen, the index of its picture (-1: none): the picture of the
// output of its name, else of its place on the desktop, else, one screen and
// one picture, that one.
std::vector<int> matchPictures(const QList<QScreen*>& screens, const CapturedScreens& pictures);

// One picture of the whole desktop (as a portal's Screenshot gives it) cut
// into the screens' pictures: the screens' places scaled as the picture is.
CapturedScreens picturesOfDesktop(const QImage& picture);
