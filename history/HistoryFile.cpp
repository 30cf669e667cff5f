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

// The system's words where it gave some, else what the error was.
QString reasonOf(const FileError& error)
{
    if (!error.reason().isEmpty())
        return error.reason();
    switch (error.kind()) {
    case FileError::Kind::NotAFile:
        return QStringLiteral("not a regular file");
    case FileError::Kind::TooLarge:
        return QStringLiteral("larger than %1 bytes").arg(kMostBytes);
    default:
        return QStringLiteral("unknown error");
    }
}

ColorHistory readHistory(const QString& path)
{
    const FileContents read = readRegularFile(path, kMostBytes, BeyondLimit::Fail);
    if (read.error.kind() == FileError::Kind::Missing)
        return {};
    if (read.error.failed()) {
        qCWarning(lcHistory) << "history file not read:" << path << reasonOf(read.error);
        return {};
    }
    int skipped = 0;
    const std::optional<ColorHistory> history = ColorHistory::fromText(read.bytes, &skipped);
    if (!history)
        qCWarning(lcHistory) << "history file is no history, read as empty:" << path;
    else if (skipped > 0)
        qCWarning(lcHistory) << "history file:" << skipped << "lines that are no colour skipped:" << path;
    return history.value_or(ColorHistory());
}

} // namespace

HistoryFile::HistoryFile(QString path, QObject* parent) : QObject(parent), m_path(std::move(path))
{
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(kWriteDelayMs);
    connect(&m_writeTimer, &QTimer::timeout, this, &HistoryFile::save);
}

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

// Not restarted by a later addition: each is written within the delay,
// however many follow.
bool HistoryFile::add(Color color)
{
    if (!history().add(color))
        return false;
    m_added.add(color);
    if (!m_writeTimer.isActive())
        m_writeTimer.start();
    return true;
}

bool HistoryFile::save()
{
    m_writeTimer.stop();
    if (m_added.colors().isEmpty())
        return true;
    // What another instance wrote meanwhile stays, under this run's colours.
    const ColorHistory merged = m_added.over(readHistory(m_path));
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    const FileError error = replaceFileContents(m_path, merged.toText(), ReplaceRule::AsideOnly);
    if (error.failed()) {
        qCWarning(lcHistory) << "history file not written:" << m_path << reasonOf(error);
        return false;
    }
    m_added = ColorHistory();
    const bool changedElsewhere = merged.colors() != history().colors();
    m_history = merged;
    if (changedElsewhere)
        emit colorsChanged();
    return true;
}

} // namespace huemix
