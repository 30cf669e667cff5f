#pragma once

#include "mixer/ColorRef.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace huemix {

// A colour typed or pasted by the user: any form parseColorText reads, else
// any text one of the five copy-string templates makes, tried in their order.
// Empty templates are skipped. Blanks around the text and the templates do
// not count, wide ones (U+3000) included.
std::optional<PackedColor> parseColorInput(QStringView text, const std::array<QString, 5>& templates);

// How much of a refused text a message quotes: its first 40 characters,
// never half of one.
QString quotedStart(QStringView text);

} // namespace huemix
