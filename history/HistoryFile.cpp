#include "history/HistoryFile.h"

#include "files/ReadFile.h"
#include "files/ReplaceFile.h"
#include "history/Log.h"

#include <QDir>
#include <QFileInfo>

namespace huemix {

namespace {

// Twenty lines of eight bytes, with room for blanks and CR LF; anything
// larger is no history file of ours.
constexpr qint64 kMostBytes = 64 * 1024;

ColorHistory readHistory(const QString& path)
{
    const FileContents read = readRegularFile(path, kMostBytes, BeyondLimit::Fail);
    if (read.error.kind() == FileError::Kind::Missing)
        return {};
    if (read.error.failed()) {
        qCWarning(lcHistory) << "history file not read:" << path;
        return {};
    }
    const std::optional<ColorHistory> history = ColorHistory::fromText(read.bytes);
    if (!history)
        qCWarning(lcHistory) << "history file broken, left as it is:" << path;
    return history.value_or(ColorHistory());
}

} // namespace

HistoryFile::HistoryFile(QString path) : m_path(std::move(path)) {}

QString HistoryFile::pathBeside(const QString& settingsPath, const QString& programName)
{
    return QFileInfo(settingsPath).absolutePath() + QLatin1Char('/') + programName + QLatin1String("-history.txt");
}

ColorHistory& HistoryFile::history()
{
    if (!m_history)
        m_history = readHistory(m_path);
    return *m_history;
}

const QList<Color>& HistoryFile::colors() { return history().colors(); }

bool HistoryFile::add(Color color)
{
    const bool added = history().add(color);
    m_changed = m_changed || added;
    return added;
}

bool HistoryFile::save()
{
    if (!m_changed || !m_history)
        return true;
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath())
        || replaceFileContents(m_path, m_history->toText(), ReplaceRule::KeepTheFile).failed()) {
        qCWarning(lcHistory) << "history file not written:" << m_path;
        return false;
    }
    m_changed = false;
    return true;
}

} // namespace huemix
