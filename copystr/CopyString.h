#pragma once

#include "copystr/CopyTemplate.h"
#include "mixer/Color.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace huemix {

// Replaces the colour tokens of a copy-string template, byte by byte:
// %r %g %b lower-case hex, %R %G %B upper-case hex, $r $g $b (either case)
// decimal, and %{NAME} or %{NAME:FORMAT} any channel of any model (see
// CopyTemplate.h). Any other byte passes through, so UTF-8 text is kept
// intact; a template without a well-formed %{ expands as it always has.
QString expandCopyString(const QString& tmpl, Color color);

// The same for one template and many colours: split once.
class CopyStringExpander final {
public:
    explicit CopyStringExpander(const QString& tmpl);
    QString expand(Color color) const;

private:
    QByteArray m_tmpl; // as UTF-8, which the scan reads
    std::vector<TemplatePiece> m_pieces;
    qsizetype m_longest = 0; // the longest text it can give
};

// Index 0-4 of the template the radio group selects; anything else means template 1.
int selectedTemplateIndex(int stringSelect);

} // namespace huemix
