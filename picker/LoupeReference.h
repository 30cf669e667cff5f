#pragma once

#include "mixer/Color.h"
#include "picker/TemplateText.h"

#include <QString>

#include <optional>

// The nearest reference colour as the loupe shows it, searched once for each
// new colour under the hot spot: over an even area a motion finds the text
// it had.
class LoupeReference final {
public:
    LoupeReference() = default;
    // An empty text: no reference colours, and no lines for them.
    explicit LoupeReference(ReferenceText text);

    // Nothing without reference colours; empty where no colour is read.
    std::optional<QString> textOf(std::optional<huemix::Color> color);

private:
    ReferenceText m_text;
    std::optional<huemix::Color> m_color;
    QString m_shown;
};
