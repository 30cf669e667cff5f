#pragma once

#include "copystr/CopyStringReader.h"

#include <QByteArray>
#include <QByteArrayView>

namespace huemix {

// readTemplate for a template and a text held as UTF-8 already: the colour
// input converts a long pasted text once for all its templates.
TemplateReading readTemplateUtf8(const QByteArray& tmpl, QByteArrayView text,
                                 const std::optional<Color>& current = std::nullopt);

} // namespace huemix
