#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace huemix {

// The little of ZIP that Krita's palettes need, from PKWARE's APPNOTE:
// entries found by the central directory, stored or deflated (zlib's raw
// inflate), and archives written with stored entries.

// A member's bytes, up to limit once unpacked; no value when there is no
// such member, it is packed in another way, broken, or larger.
std::optional<QByteArray> zipMember(const QByteArray& archive, const QString& name, qsizetype limit);

// Whether the archive's first local header is that member, stored, with
// those bytes: how an OpenDocument-like archive says what it is, in its
// first bytes.
bool startsWithStoredMember(const QByteArray& archive, const QByteArray& name, const QByteArray& bytes);

struct ZipEntry {
    QString name;
    QByteArray bytes;
};

// An archive of the entries in order, each stored as it is.
QByteArray storedZip(const std::vector<ZipEntry>& entries);

} // namespace huemix
