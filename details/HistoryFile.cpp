#include "details/HistoryFile.h"

#include "details/Log.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Twenty lines of eight bytes, with room for blanks and CR LF; anything
// larger is no history file of ours.
constexpr qint64 kMostBytes = 64 * 1024;

huemix::ColorHistory readHistory(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    QFile file(path);
    if (!info.isFile() || info.size() > kMostBytes || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcDetails) << "history file not read:" << path;
        return {};
    }
    const std::optional<huemix::ColorHistory> read = huemix::ColorHistory::fromText(file.read(kMostBytes));
    if (!read)
        qCWarning(lcDetails) << "history file broken, left as it is:" << path;
    return read.value_or(huemix::ColorHistory());
}

} // namespace

HistoryFile::HistoryFile(QString path) : m_path(std::move(path)) {}

huemix::ColorHistory& HistoryFile::history()
{
    if (!m_history)
        m_history = readHistory(m_path);
    return *m_history;
}

const QList<huemix::Color>& HistoryFile::colors() { return history().colors(); }

bool HistoryFile::add(huemix::Color color)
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
        || saveFileContents(m_path, m_history->toText()) != SaveResult::Saved) {
        qCWarning(lcDetails) << "history file not written:" << m_path;
        return false;
    }
    m_changed = false;
    return true;
}
