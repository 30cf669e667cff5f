#pragma once

#include "mixer/CodeStyle.h"
#include "mixer/Color.h"

#include <QList>
#include <QWidget>

class SwatchStrip;

// The colours made current from outside the trackbars, newest first; a
// click, or Enter, makes one current again.
class HistoryPanel final : public QWidget {
    Q_OBJECT
public:
    explicit HistoryPanel(QWidget* parent);

    void showHistory(const QList<huemix::Color>& colors, huemix::CodeStyle codeStyle);

signals:
    void colorChosen(huemix::Color color);

private:
    void choose(int index);

    SwatchStrip* m_strip = nullptr;
    QList<huemix::Color> m_colors;
};
