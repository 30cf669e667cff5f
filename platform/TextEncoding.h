#pragma once

#include <QByteArray>
#include <QString>

namespace huemix {

// True when the bytes are well-formed UTF-8 (no overlongs, surrogates or
// code points past U+10FFFF).
bool isValidUtf8(const QByteArray& bytes);

// Settings files come from Windows installs as often as from ours: a UTF-8
// BOM is dropped, valid UTF-8 is taken as such, anything else is read as
// code page 932. Bytes that decode to nothing become U+FFFD.
QString decodeSettingsText(const QByteArray& bytes);

} // namespace huemix
