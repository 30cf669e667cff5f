#pragma once

#include "palette/NamedColor.h"

namespace huemix {

// The names a format that keys its colours by name writes: a cell without
// one gets "color-N" (N its number, 1-40), stable whatever the others are
// called; a name met before gets "-2", "-3", ... until it is new, since a
// second "--red" would hide the first.
PaletteNames writtenNames(const PaletteNames& names);

// The name without what XML 1.0 cannot hold (control characters but tab
// and line ends, U+FFFE, U+FFFF, lone surrogates): an XML file with one
// would be read by nothing, Huemix included.
QString xmlCharactersOnly(const QString& name);

} // namespace huemix
