#pragma once

#include "making/ReferenceColors.h"

#include <QByteArray>
#include <QString>

namespace huemix {

// The most bytes of a reference file read; a design system's tokens are far fewer.
inline constexpr qint64 kMaxReferenceFileBytes = 16LL * 1024 * 1024;

// A file of reference colours, told apart by its content: a GIMP palette
// (its header line), design-token JSON (an object; a token is an object
// with a "$value" or "value" colour, or a colour string, named by its path
// with dots), a Tailwind theme (JavaScript with "module.exports" or "export
// default"; the keys under "colors" joined by "-", DEFAULT its parent's
// name), SCSS ($name: colour;) or CSS custom properties (--name: colour;).
// Values that are no colour (var(), references, numbers) are left out;
// kMaxReferenceColors at most. No colours when none was found.
ReferenceColors readReferenceColors(const QByteArray& bytes);

// The same from a file, or the message that says why there are none.
struct ReferenceFile {
    ReferenceColors colors;
    QString error;
};
ReferenceFile readReferenceFile(const QString& path);

} // namespace huemix
