#pragma once

#include <QString>

// The folder cannot be written while it lives; then it can again, so that it
// can be removed.
class ReadOnlyFolder final {
public:
    explicit ReadOnlyFolder(const QString& path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool done() const;

private:
    QString m_path;
    bool m_done = false;
};
