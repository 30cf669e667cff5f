#pragma once

#include "mixer/Color.h"

#include <QIcon>

class SwatchIconEngine;

// A small square of a colour, outlined, for a button: one icon whose colour
// changes. A new QIcon for each colour would leave its pixmaps behind in
// Qt's caches, and a window that follows every colour would grow.
class SwatchIcon final {
public:
    SwatchIcon();

    // The button that shows the icon repaints it when told to.
    void setColor(huemix::Color color);
    QIcon icon() const;

private:
    SwatchIconEngine* m_engine; // owned by m_icon
    QIcon m_icon;
};
