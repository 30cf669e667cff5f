/*
 * Remembers one colour and its text; a call without a colour leaves both alone, so coming back to
 * that colour needs no search.
 */
#include "picker/LoupeReference.h"

LoupeReference::LoupeReference(ReferenceText text) : m_text(std::move(text)) {}

std::optional<QString> LoupeReference::textOf(std::optional<huemix::Color> color)
{
    if (!m_text)
        return std::nullopt;
    if (!color)
        return QString();
    if (color != m_color) {
        m_color = color;
        m_shown = m_text(*color);
    }
    return m_shown;
}
