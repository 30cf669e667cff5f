#pragma once

#include <QString>

namespace huemix {

// Any text as one settings value: backslash escapes for the backslash, the
// double quote, line breaks, tabs, other control characters and lone
// surrogates ("\n", "\u0001"), so that the value stays on its line and reads
// back exactly. Everything else, any Unicode, is itself.
QString escapeSettingText(const QString& text);
// The text back; a backslash that starts no escape written here is itself.
QString unescapeSettingText(const QString& value);

} // namespace huemix
