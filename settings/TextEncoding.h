#pragma once

#include <QByteArray>
#include <QString>

namespace huemix {

// True when the bytes are well-formed UTF-8 (no overlongs, surrogates or
// code points past U+10FFFF).
bool isValidUtf8(const QByteArray& bytes);

// The byte order mark is handled here alone: dropped when read, and put in
// front of written text that itself starts with U+FEFF, which would
// otherwise read back as a mark and be lost.
QByteArray settingsTextAsUtf8(const QByteArray& bytes);
QByteArray markedIfNeeded(QByteArray utf8);

// Settings files may come from a Japanese Windows system as well as ours: a UTF-8
// BOM is dropped, valid UTF-8 is taken as such, anything else is read as
// code page 932. Bytes that decode to nothing become U+FFFD.
QString decodeSettingsText(const QByteArray& bytes);

// UTF-8 to text, keeping a U+FEFF at the start: inside a file it is part of
// a value, not a byte order mark.
QString fromUtf8Exactly(QByteArrayView bytes);

} // namespace huemix
