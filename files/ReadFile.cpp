#include "files/ReadFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace huemix {

namespace {

using Kind = FileError::Kind;

// Read straight into the buffer, sized as the file says; a file that grows
// meanwhile is read on, up to the limit. One byte beyond it tells that the
// file is longer.
bool readUpTo(int fd, qint64 sizeHint, qint64 limit, QByteArray* bytes)
{
    bytes->resize(std::min(sizeHint, limit) + 1);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes->size()) {
            if (got > limit)
                break;
            bytes->resize(std::min(got * 2, limit + 1));
        }
        const ssize_t n = ::read(fd, bytes->data() + got, size_t(bytes->size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += n;
    }
    bytes->truncate(got);
    return true;
}

FileContents readOpened(int fd, qint64 limit, BeyondLimit beyond)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return {{}, FileError::fromErrno(Kind::CannotOpen, errno)};
    if (!S_ISREG(info.st_mode))
        return {{}, {Kind::NotAFile, {}}};
    // Not read at all: a file with holes can be far longer than the disk.
    if (beyond == BeyondLimit::Fail && info.st_size > limit)
        return {{}, {Kind::TooLarge, {}}};
    FileContents contents;
    if (!readUpTo(fd, info.st_size, limit, &contents.bytes))
        return {{}, FileError::fromErrno(Kind::CannotRead, errno)};
    if (contents.bytes.size() > limit) {
        if (beyond == BeyondLimit::Fail)
            return {{}, {Kind::TooLarge, {}}};
        contents.bytes.truncate(limit);
    }
    return contents;
}

} // namespace

FileContents readRegularFile(const QString& path, qint64 limit, BeyondLimit beyond)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return {{}, FileError::fromErrno(errno == ENOENT ? Kind::Missing : Kind::CannotOpen, errno)};
    FileContents contents = readOpened(fd, limit, beyond);
    ::close(fd);
    return contents;
}

} // namespace huemix
