#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

// The whole file, or nothing when it cannot be read.
QByteArray readFile(const QString& path);

// Makes the file hold exactly these bytes; false when it cannot.
bool writeFile(const QString& path, const QByteArray& bytes);
// And gives it these permissions.
bool writeFile(const QString& path, const QByteArray& bytes, QFile::Permissions permissions);

// Every name in the folder, hidden ones included, sorted: what a failed write
// must leave as it found it.
QStringList folderEntries(const QString& folder);

// A socket bound at the path and closed: a name that no open() can read.
bool makeSocket(const QString& path);
