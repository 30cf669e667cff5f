#pragma once

#include "mixer/ColorRef.h"

#include <QByteArray>

#include <optional>

namespace huemix {

// Reads a copy-string template backwards: the colour whose expansion by
// expandCopyString is text. The template is split into tokens exactly as the
// expansion splits it, and each token reads what it writes:
//   %r %g %b %R %G %B   two hex digits, in either case
//   $r $g $b $R $G $B   0-255 in decimal as written: no sign, no blank and
//                       no leading zero
// Every other byte must match itself, so UTF-8 text matches byte for byte.
// Blanks around the text, and around the template, do not count. A channel
// written more than once must have the same value each time. A template that
// leaves out a channel reads nothing, and a text that the template can read
// as two different colours ("$r$g$b" and "1234") is refused, not guessed.
std::optional<PackedColor> readCopyString(const QByteArray& tmpl, const QByteArray& text);

} // namespace huemix
