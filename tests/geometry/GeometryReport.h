#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <initializer_list>

class QWidget;

// Lines a shell script reads, one fact each: what it is, the names it goes
// by, then whole numbers in the window's own pixels:
//   client DIALOG W H          window DIALOG W H (with a classic frame)
//   control DIALOG NAME X Y W H
//   indicator DIALOG NAME X Y W H     the box of a check box or radio button
//   thumb DIALOG NAME min|max X Y W H a trackbar's thumb at either end
//   preview X Y W H     cell INDEX X Y W H     spot DIALOG NAME X Y
//   client loupe W H    loupe swatch X Y W H    loupe cell X Y W H
//   loupe reach RADIUS GAP
class GeometryReport final {
public:
    // The dialog's client size, and its outer size with a classic frame.
    void sizes(const QString& dialog, const QWidget& window);
    void size(const QStringList& keys, QSize size);
    // Every control of the dialog that has an object name, and the parts of
    // them a click aims at.
    void controls(const QString& dialog, const QWidget& window);
    void rect(const QStringList& keys, const QRect& rect);
    void point(const QStringList& keys, QPoint point);

    QByteArray text() const;

private:
    void line(const QStringList& keys, std::initializer_list<int> numbers);
    void controlParts(const QString& dialog, const QWidget& control);

    QStringList m_lines;
};
