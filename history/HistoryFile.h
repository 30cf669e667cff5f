#pragma once

#include "history/ColorHistory.h"
#include "mixer/Color.h"

#include <QString>

#include <optional>

namespace huemix {

// The history kept in its own file, read at its first use rather than at
// start-up. A file that cannot be read or is broken counts as an empty
// history and stays as it is until a colour is added; then saving replaces it.
class HistoryFile final {
public:
    explicit HistoryFile(QString path);

    // Where the file lives: "<program name>-history.txt" beside the settings
    // file.
    static QString pathBeside(const QString& settingsPath, const QString& programName);

    const QList<huemix::Color>& colors();
    // True when the history changed.
    bool add(huemix::Color color);
    // Writes the file, atomically, when a colour was added since it was read;
    // false when it could not be written.
    bool save();

private:
    ColorHistory& history();

    QString m_path;
    std::optional<ColorHistory> m_history;
    bool m_changed = false;
};

} // namespace huemix
