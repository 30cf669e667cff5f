#pragma once

#include "files/FileError.h"

#include <QByteArray>
#include <QString>

namespace huemix {

// What a save may do where replacing the file would lose something of it.
enum class ReplaceRule {
    // Written in place instead, putting back what it overwrote when the
    // write fails: for the files the user names and keeps (palettes).
    KeepTheFile,
    // Replaced all the same, or not written: a file half written in place
    // is worse than the old one kept (the settings).
    AsideOnly,
};

// Replaces the file at path with bytes, or creates it. Written aside and
// renamed over the old file wherever a file can be made beside it, with the
// old file's owner, group and mode, so a failed write leaves the old file as
// it was. Under KeepTheFile, written in place where replacing would lose
// something: the file has other names (hard links), its owner cannot be given
// to a new file, or the folder cannot be written. A folder, pipe or device
// at the path is never renamed over. Kind::None when saved.
FileError replaceFileContents(const QString& path, const QByteArray& bytes, ReplaceRule rule);

} // namespace huemix
