#pragma once

#include "mixer/Color.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace huemix {

// What reading a text through a template came to.
struct TemplateReading {
    enum class Outcome { Color, NoReading, Ambiguous };
    Outcome outcome = Outcome::NoReading;
    Color color;
    // With a colour: where the text's values point, as sRGB levels (see
    // TemplateSolver.h), the colour being the nearest to it that writes the text.
    std::array<double, 3> aim{};
};

// Reads a copy-string template backwards: the 8-bit colour whose expansion by
// expandCopyString is the text. The template is split into tokens exactly as
// the expansion splits it, and each token reads what it writes:
//   %r %g %b %R %G %B   two hex digits, in either case
//   $r $g $b $R $G $B   0-255 in decimal as written: no sign, no blank and
//                       no leading zero
//   %{NAME:FORMAT}      a number exactly as the format writes it, within the
//                       channel's range (hex digits in either case)
// Every other byte must match itself, so UTF-8 text matches byte for byte.
// Blanks around the text, and around the template, do not count. The tokens
// must name every channel of one model; what they read then has to be what
// one 8-bit colour writes in every token (see TemplateSolver.h), so tokens of
// other models must agree with it. Coarse tokens ("%{lab.l:.0}") leave
// several colours that write one text: it reads as current when that is one
// of them, else as the one TemplateSolver.h names. A text that the template
// can read in two different ways ("$r$g$b" and "1234"), each written by some
// colour, or in more ways than are worth trying, is ambiguous: refused, not
// guessed.
TemplateReading readTemplate(const QString& tmpl, const QString& text,
                             const std::optional<Color>& current = std::nullopt);

// The colour, when readTemplate finds one.
std::optional<Color> readCopyString(const QString& tmpl, const QString& text,
                                    const std::optional<Color>& current = std::nullopt);

// The same for one template and many texts: split and prepared once. One
// reader is not for several threads at once.
class CopyStringReader final {
public:
    explicit CopyStringReader(const QString& tmpl);
    ~CopyStringReader();
    CopyStringReader(const CopyStringReader&) = delete;
    CopyStringReader& operator=(const CopyStringReader&) = delete;

    TemplateReading read(const QString& text, const std::optional<Color>& current = std::nullopt);

private:
    class Walk;
    friend TemplateReading readTemplateUtf8(const QByteArray& tmpl, QByteArrayView text,
                                            const std::optional<Color>& current);
    std::unique_ptr<Walk> m_walk;
};

} // namespace huemix
