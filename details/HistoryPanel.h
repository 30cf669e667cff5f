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

    void showHistory(const QList<huemix::Color>& colours, huemix::CodeStyle codeStyle);

signals:
    void colourChosen(huemix::Color colour);

private:
    void choose(int index);

    SwatchStrip* m_strip = nullptr;
    QList<huemix::Color> m_colours;
};
