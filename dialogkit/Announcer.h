#pragma once

#include <QWidget>

// News for screen readers that no control's own events carry, such as the
// text a copy put on the clipboard: readers hear it as a notification that
// appears. A window of its own that never shows, so that it stands nowhere
// among the dialog's controls and never takes the focus.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* owner);

    // Said at once; nothing is sent while no reader listens. Readers find
    // the last news as the notification's name.
    void announce(const QString& text);
};
