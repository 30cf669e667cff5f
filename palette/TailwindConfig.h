#pragma once

#include "palette/PaletteRead.h"

#include <QByteArray>

#include <optional>

namespace huemix {

// Whether the text is a JavaScript module, as a Tailwind v3 config is:
// "module.exports" or "export default" in it.
bool isJavaScriptModule(const QByteArray& bytes);

// The colours of a Tailwind v3 config: every string value below a "colors"
// key of the object literal, named by the keys under "colors" joined by "-"
// (a DEFAULT key takes its parent's name), keys and values quoted either way
// or not at all. A value is read as the paste reads a colour; others are
// passed over. No value without a colour.
std::optional<PaletteRead> readTailwindConfig(const QByteArray& bytes, int limit = kPaletteCells);

} // namespace huemix
