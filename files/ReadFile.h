#pragma once

#include "files/FileError.h"

#include <QByteArray>
#include <QString>

namespace huemix {

// What a file longer than the caller's bound gives: nothing and TooLarge, or
// its first bytes (for a reader that looks no further).
enum class BeyondLimit { Fail, Cut };

// The bytes read, or why there are none.
struct FileContents {
    QByteArray bytes;
    FileError error;
};

// Opened without blocking, read only when the opened descriptor is a regular
// file: a pipe put there would wait for a writer, a device (a link to
// /dev/zero) never end, and a check by name before opening leaves the time
// for either to be put there. Missing when there is no such file.
FileContents readRegularFile(const QString& path, qint64 limit, BeyondLimit beyond);

} // namespace huemix
