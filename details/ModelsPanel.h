#pragma once

#include "mixer/CodeStyle.h"
#include "mixer/Color.h"

#include <QList>
#include <QWidget>

#include <memory>
#include <vector>

class ColorLabel;
class CopyButton;
class QGridLayout;
class QVBoxLayout;
class QLabel;

namespace huemix {
class CopyStringExpander;
}

// The colour itself: a swatch, its nearest names, and its text in every
// model (CSS Color 4's forms as Copy as writes them, the hex digits in the
// code field's case, and CMYK), each line with a button that copies it.
// Every such text reads back through paste.
class ModelsPanel final : public QWidget {
    Q_OBJECT
public:
    explicit ModelsPanel(QWidget* parent);
    ~ModelsPanel() override;

    void showColor(huemix::Color color, huemix::CodeStyle codeStyle);
    // The palette's name for the colour; the line shows only with one.
    void showCellName(const QString& name);

private:
    struct Line {
        QLabel* text;
        CopyButton* copy;
    };

    void buildHeader(QVBoxLayout* column);
    void buildLines(QGridLayout* grid);
    QString lineText(std::size_t index, huemix::Color color, huemix::CodeStyle codeStyle) const;
    void copyLine(int index);

    ColorLabel* m_swatch = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_japaneseName = nullptr;
    QLabel* m_cellName = nullptr;
    QList<Line> m_lines;
    std::vector<std::unique_ptr<huemix::CopyStringExpander>> m_forms;
};
