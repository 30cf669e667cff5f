#pragma once

#include "mixer/Color.h"

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

// The loupe's accessible name, so that a screen reader says what the pointer
// rests on: once the hot spot has stayed on one colour for kRestMs (a pointer
// motion or an arrow key starts the wait again), the name becomes the code as
// the loupe writes it and the nearest CSS name, "#3366CC, royalblue". At the
// first rest of a pick the loupe takes the reader's focus.
class LoupeName final : public QObject {
    Q_OBJECT
public:
    // Longer than the loupe's own settle: a hand moving slowly sends motions
    // further apart than that, and a name each time would be chatter.
    static constexpr int kRestMs = 150;

    explicit LoupeName(QWidget* loupe);

    // The colour now under the hot spot, and its code.
    void follow(huemix::Color color, const QString& code);
    // The pick ended: nothing more is named.
    void stop();

    // "#3366CC, royalblue", in the user's language.
    static QString textOf(huemix::Color color, const QString& code);

private:
    void rest();

    QWidget* m_loupe;
    QTimer m_rest;
    QString m_text;
    // Whether the screen reader was told that the loupe has the focus, in this pick.
    bool m_focusTold = false;
};
