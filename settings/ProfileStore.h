#pragma once

#include "settings/IniDocument.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace huemix {

// The program's settings file, read and written with the rules of the
// Windows profile functions. Every write replaces the file atomically.
class ProfileStore final {
public:
    class Batch;

    explicit ProfileStore(QString filePath);
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    static QString defaultPath(const QString& applicationName);
    const QString& filePath() const { return m_filePath; }

    int GetProfileInt(const QString& section, const QString& key, int defaultValue) const;
    QString GetProfileString(const QString& section, const QString& key, const QString& defaultValue) const;

    bool WriteProfileInt(const QString& section, const QString& key, int value);
    bool WriteProfileString(const QString& section, const QString& key, const QString& value);
    // From now on writes change what reads see and never the file.
    void holdInMemory();

private:
    struct PendingWrite {
        QString section;
        QString key;
        QString value;
    };

    const IniDocument& document() const;
    bool write(const QString& section, const QString& key, const QString& value);
    bool commit(const std::vector<PendingWrite>& writes);
    void beginBatch();
    bool endBatch();

    QString m_filePath;
    mutable std::optional<IniDocument> m_document;
    // What the file held when m_document last matched it; lets a write
    // skip parsing the file again when nobody else changed it.
    mutable QByteArray m_diskBytes;
    mutable bool m_documentMatchesDisk = false;
    int m_batchDepth = 0;
    bool m_inMemory = false;
    std::vector<PendingWrite> m_pending;
};

// Holds writes in memory until the outermost batch ends, then writes the
// file once. Reads meanwhile see the held values.
class ProfileStore::Batch final {
public:
    explicit Batch(ProfileStore& store);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    // Ends the batch now; false when the file could not be written.
    bool finish();

private:
    ProfileStore* m_store;
};

} // namespace huemix
