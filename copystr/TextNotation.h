#pragma once

#include "mixer/Color.h"

#include <QString>
#include <QStringView>

#include <array>

namespace huemix {

// A colour written in the notation of a text that names one (any text
// readColorInput reads, with the same templates): through the template that
// reads the text; else in the same CSS function or form of code, with what
// stands around it (quotes, ";", a property) kept, and each channel in the
// number style the text gives it: number or percentage, the angle's unit,
// at least the text's decimals and more only where the colour needs them
// to read back as itself, a leading zero or none, the hex digits' case,
// commas or blanks, and the alpha exactly as written. A hex colour keeps
// its short form while the colour has one; a name stays while it names the
// colour, else the colour's own name or its hex code. Blanks around the
// text are left out. A text that names no colour gives the colour as hex.
QString writeInNotationOf(QStringView text, Color color, const std::array<QString, 5>& templates, int selected);

} // namespace huemix
