#include "copystr/CopyString.h"

#include "copystr/TemplateChannels.h"

#include <cstring>

namespace huemix {

QString expandCopyString(const QString& tmpl, Color color) { return CopyStringExpander(tmpl).expand(color); }

CopyStringExpander::CopyStringExpander(const QString& tmpl) : m_tmpl(tmpl.toUtf8()), m_pieces(splitCopyTemplate(m_tmpl))
{
    for (const TemplatePiece& piece : m_pieces)
        m_longest += piece.kind == TemplatePiece::Kind::Literal ? piece.length : maxTokenTextLength(piece.format);
}

// Written straight into a buffer long enough for any colour, then cut.
QString CopyStringExpander::expand(Color color) const
{
    ChannelValues values(color.red(), color.green(), color.blue());
    QByteArray out(m_longest, Qt::Uninitialized);
    char* end = out.data();
    for (const TemplatePiece& piece : m_pieces) {
        if (piece.kind == TemplatePiece::Kind::Literal) {
            std::memcpy(end, m_tmpl.constData() + piece.from, static_cast<std::size_t>(piece.length));
            end += piece.length;
            continue;
        }
        end += writeTokenText(end, tokenUnits(values.value(piece.channel), piece.format), piece.format);
    }
    return QString::fromUtf8(out.constData(), end - out.constData());
}

int selectedTemplateIndex(int stringSelect) { return stringSelect >= 0 && stringSelect <= 4 ? stringSelect : 0; }

} // namespace huemix
