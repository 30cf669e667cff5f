#include "files/ReplaceFile.h"

#include "files/Log.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace huemix {

namespace {

using Kind = FileError::Kind;

// The new file gets the owner, group and mode of the one it replaces; false
// where they cannot be kept (another user's file, for anyone but root).
bool takeOwnerAndMode(int fd, const struct stat& old)
{
    struct stat made {};
    if (::fstat(fd, &made) != 0)
        return false;
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    // After the owner, which may clear the set-id bits.
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

bool writeAt(int fd, const char* data, qsizetype size, qsizetype* written)
{
    *written = 0;
    while (*written < size) {
        const ssize_t n = ::pwrite(fd, data + *written, size_t(size - *written), *written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        *written += n;
    }
    return true;
}

// Written through the descriptor: the buffered device reports a write cut by a
// full disk or a size limit only as "Unknown error", and would commit after it.
FileError saveAside(QSaveFile& file, const QByteArray& bytes)
{
    qsizetype written = 0;
    if (!writeAt(file.handle(), bytes.constData(), bytes.size(), &written)) {
        const FileError error = FileError::fromErrno(Kind::CannotWrite, errno);
        qCWarning(lcFiles) << "writing" << file.fileName() << "failed, the old file kept:" << error.reason();
        file.cancelWriting();
        file.commit();
        return error;
    }
    if (!file.commit())
        return {Kind::CannotReplace, file.errorString()};
    return {};
}

// What the new bytes will cover, so that a failed write can put it back.
bool readStart(int fd, qsizetype size, QByteArray* start)
{
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return false;
    *start = file.read(size);
    return file.error() == QFileDevice::NoError;
}

// The bytes over the old ones, then the file cut to their length. Only what
// was written is put back on failure: under a size limit the rest of the old
// file may lie beyond what could be written again, and it was never touched.
FileError overwrite(int fd, const struct stat& old, const QByteArray& bytes)
{
    QByteArray start;
    if (!readStart(fd, bytes.size(), &start))
        return FileError::fromErrno(Kind::CannotOpen, errno);
    qsizetype written = 0;
    const bool saved = writeAt(fd, bytes.constData(), bytes.size(), &written)
                       && (old.st_size <= bytes.size() || ::ftruncate(fd, bytes.size()) == 0) && ::fsync(fd) == 0;
    if (saved)
        return {};
    const int error = errno;
    qsizetype restored = 0;
    const bool back = writeAt(fd, start.constData(), std::min(written, start.size()), &restored)
                      && ::ftruncate(fd, old.st_size) == 0 && ::fsync(fd) == 0;
    qCWarning(lcFiles) << "writing in place failed:" << std::strerror(error)
                       << (back ? "the old contents put back" : "the old contents could not be put back");
    return FileError::fromErrno(Kind::CannotWrite, error);
}

// For a file that must stay the same file: its other names, or an owner
// the new file could not be given, would be lost by replacing it. The old
// bytes are read first, so the file must be readable as well.
FileError saveInPlace(const QString& path, const QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return FileError::fromErrno(Kind::CannotOpen, errno);
    struct stat old {};
    FileError result{Kind::NotAFile, {}};
    if (::fstat(fd, &old) != 0)
        result = FileError::fromErrno(Kind::CannotOpen, errno);
    else if (S_ISREG(old.st_mode))
        result = overwrite(fd, old, bytes);
    if (::close(fd) != 0 && !result.failed())
        result = FileError::fromErrno(Kind::CannotWrite, errno);
    return result;
}

// The folder that would hold the file written aside: the one of the file a
// symbolic link points to.
bool folderIsWritable(const QFileInfo& target)
{
    return QFileInfo(QFileInfo(target.canonicalFilePath()).absolutePath()).isWritable();
}

} // namespace

FileError replaceFileContents(const QString& path, const QByteArray& bytes, ReplaceRule rule)
{
    const bool keep = rule == ReplaceRule::KeepTheFile;
    struct stat old {};
    const bool exists = ::stat(QFile::encodeName(path).constData(), &old) == 0;
    // A folder, pipe or device is no file to save: never rename over one.
    if (exists && !S_ISREG(old.st_mode))
        return {Kind::NotAFile, {}};
    if (keep && exists && old.st_nlink > 1)
        return saveInPlace(path, bytes);
    QSaveFile aside(path);
    if (aside.open(QIODevice::WriteOnly)) {
        if (!exists || takeOwnerAndMode(aside.handle(), old) || !keep)
            return saveAside(aside, bytes);
        aside.cancelWriting();
        return saveInPlace(path, bytes);
    }
    if (keep && exists && !folderIsWritable(QFileInfo(path)))
        return saveInPlace(path, bytes);
    return {Kind::CannotOpen, aside.errorString()};
}

} // namespace huemix
