#pragma once

#include "mixer/CodeStyle.h"
#include "mixer/Color.h"

#include <QScrollArea>

#include <vector>

class QPushButton;

// The pairs of cells that a dichromacy hardly tells apart, a row each: the
// pair as a sentence that Tab reaches, and where a change of one cell's
// lightness sets them apart, a button that makes it ("Lighten cell 1 to
// #3689c8"), the sentence its description.
class PairList final : public QScrollArea {
    Q_OBJECT
public:
    explicit PairList(QWidget* parent);

    void showPairs(const std::vector<huemix::Color>& cells, huemix::CodeStyle codeStyle);

signals:
    // A fix's button: the cell to change and its new colour.
    void fixChosen(int cell, huemix::Color color);

private:
    int focusedFix() const;
    void focusRow(int fix);

    std::vector<QPushButton*> m_fixes;
};
