#pragma once

#include <QString>
#include <QStringView>

namespace huemix {

// Where the escaped name goes: after "--", where anything may follow, or as
// a whole identifier (after SCSS's "$"), which cannot start with a digit or
// with "-" and a digit.
enum class IdentifierPlace { AfterDashes, Whole };

// A name as CSS's rules for serializing an identifier write it: letters,
// digits, "-", "_" and every non-ASCII character as they are, any other
// character escaped with a backslash, control characters and a digit that
// cannot start the identifier as hex. U+0000 becomes U+FFFD.
QString escapedIdentifier(QStringView name, IdentifierPlace place = IdentifierPlace::AfterDashes);

// The escapes of an identifier undone: "\" and 1-6 hex digits (and one
// blank after them) is that code point, "\" and any other character the
// character itself.
QString unescapedIdentifier(QStringView identifier);

} // namespace huemix
