#pragma once

#include <QByteArray>

namespace huemix {

// Replaces the colour tokens of a copy-string template, byte by byte:
// %r %g %b lower-case hex, %R %G %B upper-case hex, $r $g $b (either case)
// decimal. Any other byte passes through, so UTF-8 text is kept intact.
QByteArray expandCopyString(const QByteArray& tmpl, int red, int green, int blue);

// Index 0-4 of the template the radio group selects; anything else means template 1.
int selectedTemplateIndex(int stringSelect);

} // namespace huemix
