#pragma once

#include <QColor>
#include <QLabel>

// A label drawn in a colour on a background: a line of sample text as a page
// would show it, or, with no text, a swatch. Its text stays readable by
// screen readers as a label's.
class ColorLabel final : public QLabel {
    Q_OBJECT
public:
    ColorLabel(const QString& objectName, int pixelSize, QWidget* parent);

    void setColors(QColor text, QColor background);
    QColor textColor() const { return m_text; }
    QColor backgroundColor() const { return m_background; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_text = Qt::black;
    QColor m_background = Qt::white;
};
