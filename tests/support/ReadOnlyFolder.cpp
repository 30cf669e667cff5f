#include "ReadOnlyFolder.h"

#include <QFile>

namespace {

constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ExeOwner;
constexpr QFile::Permissions kWritable = kReadOnly | QFile::WriteOwner;

} // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString& path) : m_path(path) { m_done = QFile::setPermissions(path, kReadOnly); }

ReadOnlyFolder::~ReadOnlyFolder() { QFile::setPermissions(m_path, kWritable); }

bool ReadOnlyFolder::done() const { return m_done; }
