#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace huemix {

// A declaration of a style sheet, "property: value", and whether it stands
// in a Tailwind @theme block.
struct StyleDeclaration {
    QString property;
    QString value;
    bool inTheme = false;
};

// The declarations of CSS or SCSS text in order, at any depth of blocks:
// comments dropped ("//" lines too when scss), strings and escapes kept
// whole, so that a ";" or "}" in them ends nothing.
std::vector<StyleDeclaration> styleDeclarations(QStringView text, bool scss);

} // namespace huemix
