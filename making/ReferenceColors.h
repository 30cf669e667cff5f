#pragma once

#include "mixer/ColorRef.h"
#include "mixer/ColorSpaces.h"
#include "palette/NamedColor.h"

#include <QString>

#include <optional>
#include <vector>

namespace huemix {

// How the file that gave the reference colours writes a colour's name, for
// showing it and for the text a copy pastes back into that file's kind.
enum class ReferenceSyntax {
    CssCustomProperty, // --brand-500, used as var(--brand-500)
    Scss,              // $brand-500
    DesignToken,       // color.brand.500, referred to as {color.brand.500}
    Tailwind,          // brand-500, as a class's part
    Plain,             // a GIMP palette's names, as they are
};

// The most reference colours kept; the rest of a larger file is left out.
inline constexpr int kMaxReferenceColors = 10000;

struct NearestReference {
    int index = 0;
    QString name;
    double distance = 0; // deltaEOK
    bool exact = false;  // the same 8-bit colour
    Color color;         // the reference colour itself
};

// The reference colours with their OKLab once, so that the nearest of
// thousands is one pass of subtractions.
class ReferenceColors final {
public:
    ReferenceColors() = default;
    ReferenceColors(const std::vector<NamedColor>& colors, ReferenceSyntax syntax);

    bool isEmpty() const;
    int size() const;
    ReferenceSyntax syntax() const;
    // The nearest by deltaEOK, the first of the file on a tie; nothing when empty.
    std::optional<NearestReference> nearest(Color color) const;

private:
    ReferenceSyntax m_syntax = ReferenceSyntax::Plain;
    std::vector<NamedColor> m_colors;
    std::vector<ColorTriple> m_lab;
};

// The name as its file's kind shows it, from the name as given with or
// without its sign ("brand-500", "--brand-500" and "$brand-500" alike).
QString referenceShownName(const QString& name, ReferenceSyntax syntax);
// The text that refers to it in a file of its kind: var(--brand-500),
// $brand-500, {color.brand.500}, brand-500.
QString referenceCopyText(const QString& name, ReferenceSyntax syntax);
// "= --brand-500", or "≈ --brand-500, ΔE 1.8" (deltaEOK times 100, one decimal);
// a colour its file gives no name (a JASC palette, a list of codes) by its
// code: "= #3B82F6".
QString formatNearestReference(const NearestReference& nearest, ReferenceSyntax syntax);
// referenceCopyText of the nearest's name, or its code where it has none.
QString nearestReferenceCopyText(const NearestReference& nearest, ReferenceSyntax syntax);

} // namespace huemix
