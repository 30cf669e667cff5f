#pragma once

#include "history/ColorHistory.h"
#include "mixer/Color.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

namespace huemix {

// The history kept in its own file, read at its first use rather than at
// start-up, and shared by every running instance: each write reads the file
// again and puts this run's additions on top of what it holds. A file that
// cannot be read or is no history at all counts as an empty history and
// stays as it is until a colour is added; then saving replaces it. Written
// as the settings are: replaced whole, or not at all (never in place).
class HistoryFile final : public QObject {
    Q_OBJECT
public:
    // How long an addition waits for the next before they are written
    // together: a kill loses no more than that.
    static constexpr int kWriteDelayMs = 500;

    explicit HistoryFile(QString path, QObject* parent = nullptr);

    // Where the file lives: "<program name>-history.txt" beside the settings
    // file.
    static QString pathBeside(const QString& settingsPath, const QString& programName);

    const QList<huemix::Color>& colors();
    // True when the history changed; it is written kWriteDelayMs later.
    bool add(huemix::Color color);
    // Writes the file, atomically, when a colour was added since the last
    // write; false when it could not be written (the additions are kept for
    // the next write).
    bool save();

signals:
    // A write found the file changed by another instance: the list is now
    // what was written.
    void colorsChanged();

private:
    ColorHistory& history();

    QString m_path;
    std::optional<ColorHistory> m_history;
    // This run's additions since the last write, newest first.
    ColorHistory m_added;
    QTimer m_writeTimer;
};

} // namespace huemix
