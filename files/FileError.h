#pragma once

#include <QString>

namespace huemix {

// Why a file was not read or written, for the caller to word its message:
// what failed, and the system's words for it.
class FileError final {
public:
    enum class Kind { None, Missing, NotAFile, TooLarge, CannotOpen, CannotRead, CannotWrite, CannotReplace };

    FileError() = default;
    FileError(Kind kind, QString reason);
    // The reason is strerror(code).
    static FileError fromErrno(Kind kind, int code);

    Kind kind() const;
    const QString& reason() const;
    bool failed() const;

private:
    Kind m_kind = Kind::None;
    QString m_reason;
};

} // namespace huemix
