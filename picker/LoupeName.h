#pragma once

#include "mixer/Color.h"

#include <QObject>
#include <QString>
#include <QTimer>

class Announcer;
class QWidget;

// The loupe's accessible name, so that a screen reader says what the pointer
// rests on: once the hot spot has stayed on one colour for kRestMs (a pointer
// motion or an arrow key starts the wait again), the name becomes the code as
// the loupe writes it and the nearest CSS name, "#3366CC, royalblue", and with
// reference colours the nearest of them. At the first rest of a pick the
// loupe takes the reader's focus; every later rest on another colour is news
// too, so that a reader speaks each.
class LoupeName final : public QObject {
    Q_OBJECT
public:
    // Longer than the loupe's own settle: a hand moving slowly sends motions
    // further apart than that, and a name each time would be chatter.
    static constexpr int kRestMs = 150;

    explicit LoupeName(QWidget* loupe);

    // The colour now under the hot spot, its code, and the nearest reference
    // colour's text (empty without reference colours).
    void follow(huemix::Color color, const QString& code, const QString& reference = QString());
    // The pick ended: nothing more is named.
    void stop();

    // "#3366CC, royalblue", or "#3366CC, royalblue, ≈ --brand-500, ΔE 1.8"
    // with a reference; in the user's language.
    static QString textOf(huemix::Color color, const QString& code, const QString& reference = QString());

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rest();

    QWidget* m_loupe;
    Announcer* m_news;
    QTimer m_rest;
    huemix::Color m_color;
    QString m_code;
    QString m_reference;
    // Whether the screen reader was told that the loupe has the focus, in this pick.
    bool m_focusTold = false;
    // Whether the reader was told that the loupe's window is the active one.
    bool m_activationTold = false;
};
