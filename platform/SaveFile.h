#pragma once

#include <QByteArray>
#include <QString>

enum class SaveResult { Saved, CannotOpen, CannotWrite };

// Replaces the file at path with bytes, or creates it. Written aside and
// renamed over the old file wherever a file can be made beside it, so a
// failed write leaves the old file as it was; in a folder the user may not
// write, a file the user may write is written in place.
SaveResult saveFileContents(const QString& path, const QByteArray& bytes);
