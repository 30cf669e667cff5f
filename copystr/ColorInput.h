#pragma once

#include "mixer/ColorRef.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace huemix {

// What a typed or pasted text came to.
struct ColorInput {
    enum class Outcome { Color, NoColor, Ambiguous };
    Outcome outcome = Outcome::NoColor;
    Color color;
    int ambiguousTemplate = -1; // 0-4: the template that reads the text more than one way
};

// A colour typed or pasted by the user. The copy-string templates come first,
// so that what Copy gives always comes back: the selected one (an index as
// selectedTemplateIndex gives it), then the others in their order, empty ones
// skipped; then any form parseColorText reads; then the CMYK form of
// kCmykTemplate. A template that reads the text
// in more than one way ends the search: the text is ambiguous, not read as
// something else. Blanks around the text and the templates do not count,
// wide ones (U+3000) included. A text that coarse tokens leave to several
// colours reads as current when that writes it (see CopyStringReader.h).
ColorInput readColorInput(QStringView text, const std::array<QString, 5>& templates, int selected,
                          const std::optional<Color>& current = std::nullopt);

// The colour alone, with template 1 selected; an ambiguous text gives nothing.
std::optional<Color> parseColorInput(QStringView text, const std::array<QString, 5>& templates);

// How much of a refused text a message quotes: its first 40 characters,
// never half of one.
QString quotedStart(QStringView text);

} // namespace huemix
