#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

// One output's picture at its own pixels, and what tells which screen it is:
// the output's name, and its place on the desktop where the name is unknown.
struct CapturedScreen {
    QString name;
    QPoint position;
    QImage image;
};

using CapturedScreens = QList<CapturedScreen>;
