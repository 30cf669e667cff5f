#include "details/SwatchIcon.h"

#include "details/Swatch.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

// Paints the square afresh at every size asked for; nothing is cached.
class SwatchIconEngine final : public QIconEngine {
public:
    explicit SwatchIconEngine(huemix::Color color) : m_color(color) {}

    void setColor(huemix::Color color) { m_color = color; }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        painter->fillRect(rect, qColorOf(m_color));
        painter->setPen(Qt::black);
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap square(size);
        QPainter painter(&square);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return square;
    }

    QIconEngine* clone() const override { return new SwatchIconEngine(m_color); }

private:
    huemix::Color m_color;
};

SwatchIcon::SwatchIcon() : m_engine(new SwatchIconEngine(huemix::Color(0, 0, 0))), m_icon(m_engine) {}

void SwatchIcon::setColor(huemix::Color color) { m_engine->setColor(color); }

QIcon SwatchIcon::icon() const { return m_icon; }
