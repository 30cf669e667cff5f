#pragma once

#include "making/ReferenceColors.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace huemix {

// The most bytes of a reference file read; a design system's tokens are far fewer.
inline constexpr qint64 kMaxReferenceFileBytes = 16LL * 1024 * 1024;

// A file of reference colours in any format the palette reads (GIMP, Adobe
// Swatch Exchange and Color Swatch, LibreOffice, Krita, JASC, CSS custom
// properties and a Tailwind v4 theme, SCSS, design tokens, a list of codes,
// Huemix's own .pa) or a Tailwind v3 config, read by the palette's own
// readers with kMaxReferenceColors as their limit. The kind is told by the
// content first (signatures, a JSON object, a JavaScript module), then by
// the file name's extension, then by trying SCSS, CSS, .pa and a code list
// in turn; the first that gives colours counts. Values that are no colour
// (var(), aliases, numbers) are left out. No colours when none was found.
ReferenceColors readReferenceColors(const QByteArray& bytes, QStringView fileName = {});

// The same from a file, or the message that says why there are none.
struct ReferenceFile {
    ReferenceColors colors;
    QString error;
};
ReferenceFile readReferenceFile(const QString& path);

} // namespace huemix
