/*
 * Pairs a kind of failure with its wording; the kind alone decides failed(), so a default-made
 * error, of kind None, means success.
 */
#include "files/FileError.h"

#include <cstring>
#include <utility>

namespace huemix {

FileError::FileError(Kind kind, QString reason) : m_kind(kind), m_reason(std::move(reason)) {}

FileError FileError::fromErrno(Kind kind, int code) { return {kind, QString::fromLocal8Bit(std::strerror(code))}; }

FileError::Kind FileError::kind() const { return m_kind; }

const QString& FileError::reason() const { return m_reason; }

bool FileError::failed() const { return m_kind != Kind::None; }

} // namespace huemix
