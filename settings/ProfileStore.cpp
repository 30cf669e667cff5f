#include "settings/ProfileStore.h"

#include "files/ReadFile.h"
#include "files/ReplaceFile.h"
#include "numbers/NumberText.h"
#include "settings/Log.h"

#include <QDir>
#include <QFileInfo>

#include <limits>
#include <utility>

namespace huemix {

namespace {

// Far beyond any real settings file: what is longer is not read at all.
constexpr qint64 kSettingsReadLimit = 64 * 1024 * 1024;

// nullopt when the file exists but cannot be read: writing then would
// replace settings we never saw. Only a regular file is read: a pipe would
// block start-up, a device (a link to /dev/zero) never end.
std::optional<QByteArray> readSettingsFile(const QString& path)
{
    FileContents read = readRegularFile(path, kSettingsReadLimit, BeyondLimit::Fail);
    switch (read.error.kind()) {
    case FileError::Kind::None:
        return std::move(read.bytes);
    case FileError::Kind::Missing:
        return QByteArray();
    case FileError::Kind::NotAFile:
        qCWarning(lcSettings) << "settings path is not a file, not written over:" << path;
        break;
    case FileError::Kind::TooLarge:
        qCWarning(lcSettings) << "reading the settings failed, not written over:" << path << "more than 64 MiB";
        break;
    case FileError::Kind::CannotRead:
        qCWarning(lcSettings) << "reading the settings failed, not written over:" << path
                              << qUtf8Printable(read.error.reason());
        break;
    default:
        qCWarning(lcSettings) << "cannot read the settings, not written over:" << path
                              << qUtf8Printable(read.error.reason());
        break;
    }
    return std::nullopt;
}

// No write in place: an unwritable folder must fail, not leave a
// half-written file.
bool replaceSettingsFile(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        qCWarning(lcSettings) << "cannot make the settings folder:" << folder;
        return false;
    }
    const FileError error = replaceFileContents(path, bytes, ReplaceRule::AsideOnly);
    switch (error.kind()) {
    case FileError::Kind::None:
        return true;
    case FileError::Kind::CannotWrite:
        qCWarning(lcSettings) << "writing the settings failed, the old file kept:" << path << error.reason();
        break;
    case FileError::Kind::CannotReplace:
        qCWarning(lcSettings) << "replacing the settings failed, the old file kept:" << path << error.reason();
        break;
    case FileError::Kind::NotAFile:
        qCWarning(lcSettings) << "settings path is not a file, not written over:" << path;
        break;
    default:
        qCWarning(lcSettings) << "cannot write the settings:" << path << error.reason();
        break;
    }
    return false;
}

// Decimal text of 0..4294967295 is the same 32 bits, so a colour with its
// top byte set reads back as stored; past that range the value clamps.
int parseProfileInt(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    qsizetype i = 0;
    while (i < bytes.size() && isProfileBlank(bytes[i]))
        ++i;
    constexpr qint64 kUnsignedMax = std::numeric_limits<quint32>::max();
    const qint64 value =
        readClampedDecimal(QByteArrayView(bytes).sliced(i), std::numeric_limits<qint32>::min(), kUnsignedMax + 1);
    if (value > kUnsignedMax)
        return std::numeric_limits<qint32>::max();
    return static_cast<qint32>(static_cast<quint32>(value));
}

} // namespace

ProfileStore::ProfileStore(QString filePath) : m_filePath(std::move(filePath)) {}

QString ProfileStore::defaultPath(const QString& applicationName)
{
    const QString fileName = applicationName + QStringLiteral(".ini");
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!configHome.isEmpty() && QDir::isAbsolutePath(configHome))
        return QDir(configHome).filePath(fileName);
    QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        home = QDir::homePath();
    return QDir(home).filePath(QStringLiteral(".config/") + fileName);
}

int ProfileStore::GetProfileInt(const QString& section, const QString& key, int defaultValue) const
{
    const std::optional<QString> text = document().value(section, key);
    if (!text || text->isEmpty())
        return defaultValue;
    return parseProfileInt(*text);
}

QString ProfileStore::GetProfileString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return document().value(section, key).value_or(defaultValue);
}

bool ProfileStore::WriteProfileInt(const QString& section, const QString& key, int value)
{
    return write(section, key, QString::number(value));
}

bool ProfileStore::WriteProfileString(const QString& section, const QString& key, const QString& value)
{
    return write(section, key, value);
}

const IniDocument& ProfileStore::document() const
{
    if (!m_document) {
        const std::optional<QByteArray> bytes = readSettingsFile(m_filePath);
        m_document = IniDocument::parse(bytes.value_or(QByteArray()));
        m_diskBytes = bytes.value_or(QByteArray());
        m_documentMatchesDisk = bytes.has_value();
    }
    return *m_document;
}

bool ProfileStore::write(const QString& section, const QString& key, const QString& value)
{
    if (m_batchDepth == 0)
        return commit({{section, key, value}});
    document();
    m_document->setValue(section, key, value);
    m_documentMatchesDisk = false;
    m_pending.push_back({section, key, value});
    return true;
}

void ProfileStore::holdInMemory() { m_inMemory = true; }

bool ProfileStore::commit(const std::vector<PendingWrite>& writes)
{
    if (m_inMemory) {
        document();
        for (const PendingWrite& pending : writes)
            m_document->setValue(pending.section, pending.key, pending.value);
        m_documentMatchesDisk = false;
        return true;
    }
    // Start from the file as it is now, so keys another program wrote
    // since we read it are kept.
    const std::optional<QByteArray> bytes = readSettingsFile(m_filePath);
    const bool reuse = bytes && m_document && m_documentMatchesDisk && *bytes == m_diskBytes;
    std::optional<IniDocument> updated;
    if (reuse)
        updated = std::move(m_document);
    else if (bytes)
        updated = IniDocument::parse(*bytes);
    // On failure reads go back to what the file really holds.
    m_document.reset();
    m_documentMatchesDisk = false;
    if (!updated)
        return false;

    for (const PendingWrite& pending : writes)
        updated->setValue(pending.section, pending.key, pending.value);
    QByteArray written = updated->serialize();
    if (!replaceSettingsFile(m_filePath, written))
        return false;
    m_document = std::move(updated);
    m_diskBytes = std::move(written);
    m_documentMatchesDisk = true;
    return true;
}

void ProfileStore::beginBatch() { ++m_batchDepth; }

bool ProfileStore::endBatch()
{
    if (--m_batchDepth > 0 || m_pending.empty())
        return true;
    const std::vector<PendingWrite> writes = std::exchange(m_pending, {});
    return commit(writes);
}

ProfileStore::Batch::Batch(ProfileStore& store) : m_store(&store) { m_store->beginBatch(); }

ProfileStore::Batch::~Batch() { finish(); }

bool ProfileStore::Batch::finish()
{
    if (!m_store)
        return true;
    ProfileStore* store = std::exchange(m_store, nullptr);
    return store->endBatch();
}

} // namespace huemix
