#pragma once

#include "mixer/CodeStyle.h"
#include "mixer/Color.h"

#include <QList>
#include <QWidget>

class QLabel;
class QStackedLayout;
class SwatchStrip;

// The colours made current from outside the trackbars, newest first; a
// click, or Enter, makes one current again. While there is none, a line
// says so in the strip's place.
class HistoryPanel final : public QWidget {
    Q_OBJECT
public:
    explicit HistoryPanel(QWidget* parent);

    void showHistory(const QList<huemix::Color>& colors, huemix::CodeStyle codeStyle);

signals:
    void colorChosen(huemix::Color color);

private:
    void choose(int index);

    QStackedLayout* m_place = nullptr;
    SwatchStrip* m_strip = nullptr;
    QLabel* m_none = nullptr;
    QList<huemix::Color> m_colors;
};
