/*
 * Finds the reference colour nearest to a given one by a linear scan over OKLab values converted
 * once in the constructor, and writes its name for showing or copying. Names are stored as given;
 * their signs are stripped and the syntax's own sign added only when text is made. The colour and
 * OKLab lists run in parallel, so one index serves both.
 */
#include "making/ReferenceColors.h"

#include "judge/OklabOf.h"

#include <QCoreApplication>

#include <limits>

namespace huemix {
namespace {

// %1: the reference colour's name.
constexpr char kExact[] = QT_TRANSLATE_NOOP("ReferenceColors", "= %1");
// %1: the reference colour's name, %2: the distance (deltaEOK times 100).
constexpr char kNear[] = QT_TRANSLATE_NOOP("ReferenceColors", "≈ %1, ΔE %2");

QString tr(const char* text) { return QCoreApplication::translate("ReferenceColors", text); }

// Takes off one sign after trimming: "--brand-500", "$brand-500" and "{brand-500}" all give
// "brand-500". A brace is removed only as part of a pair. A name that is nothing but its sign
// comes out empty, which unnamed() counts as having no name.
QString bare(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.startsWith(QLatin1String("--")))
        return trimmed.mid(2);
    if (trimmed.startsWith(QLatin1Char('$')))
        return trimmed.mid(1);
    if (trimmed.startsWith(QLatin1Char('{')) && trimmed.endsWith(QLatin1Char('}')))
        return trimmed.mid(1, trimmed.size() - 2);
    return trimmed;
}

bool unnamed(const NearestReference& nearest) { return bare(nearest.name).isEmpty(); }

QString codeOf(Color color) { return QString::asprintf("#%02X%02X%02X", color.red(), color.green(), color.blue()); }

} // namespace

ReferenceColors::ReferenceColors(const std::vector<NamedColor>& colors, ReferenceSyntax syntax) : m_syntax(syntax)
{
    for (const NamedColor& color : colors) {
        if (static_cast<int>(m_colors.size()) >= kMaxReferenceColors)
            break;
        // Both lists grow together here; adding to one alone would make nearest() pair a colour
        // with another's OKLab.
        m_colors.push_back({color.color.rgb(), color.name});
        m_lab.push_back(oklabOf(color.color.rgb()));
    }
}

bool ReferenceColors::isEmpty() const { return m_colors.empty(); }

int ReferenceColors::size() const { return static_cast<int>(m_colors.size()); }

ReferenceSyntax ReferenceColors::syntax() const { return m_syntax; }

std::optional<NearestReference> ReferenceColors::nearest(Color color) const
{
    if (m_colors.empty())
        return std::nullopt;
    const ColorTriple lab = oklabOf(color.rgb());
    std::size_t best = 0;
    // Starting at infinity lets the first colour win at once; the strict comparison below then
    // keeps the earlier of two equally near.
    double bestSquared = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < m_lab.size(); ++i) {
        const double d0 = lab[0] - m_lab[i][0];
        const double d1 = lab[1] - m_lab[i][1];
        const double d2 = lab[2] - m_lab[i][2];
        // Squares order the colours as distances do, so no root is taken in the loop; deltaEOK is
        // called once, for the winner.
        const double squared = d0 * d0 + d1 * d1 + d2 * d2;
        if (squared < bestSquared) {
            bestSquared = squared;
            best = i;
        }
    }
    NearestReference nearest;
    nearest.index = static_cast<int>(best);
    nearest.name = m_colors[best].name;
    nearest.distance = deltaEOK(lab, m_lab[best]);
    // Decided by comparing the colours themselves, not by a distance of zero, so floating-point
    // error has no say.
    nearest.exact = m_colors[best].color == color.rgb();
    nearest.color = m_colors[best].color;
    return nearest;
}

QString referenceShownName(const QString& name, ReferenceSyntax syntax)
{
    switch (syntax) {
    case ReferenceSyntax::CssCustomProperty:
        return QLatin1String("--") + bare(name);
    case ReferenceSyntax::Scss:
        return QLatin1Char('$') + bare(name);
    case ReferenceSyntax::DesignToken:
    case ReferenceSyntax::Tailwind:
        return bare(name);
    case ReferenceSyntax::Plain:
        break;
    }
    // Plain names keep their signs, as these may belong to the name; only the outer spaces go.
    return name.trimmed();
}

QString referenceCopyText(const QString& name, ReferenceSyntax syntax)
{
    switch (syntax) {
    case ReferenceSyntax::CssCustomProperty:
        return QLatin1String("var(--") + bare(name) + QLatin1Char(')');
    case ReferenceSyntax::DesignToken:
        return QLatin1Char('{') + bare(name) + QLatin1Char('}');
    // For the other kinds the shown name already is the reference, such as $brand-500 in SCSS.
    default:
        return referenceShownName(name, syntax);
    }
}

QString formatNearestReference(const NearestReference& nearest, ReferenceSyntax syntax)
{
    const QString name = unnamed(nearest) ? codeOf(nearest.color) : referenceShownName(nearest.name, syntax);
    if (nearest.exact)
        return tr(kExact).arg(name);
    // A distance of 0.018 shows as 1.8. Both texts go into one arg call, so a name that itself
    // contains "%2" is not filled in by the number.
    return tr(kNear).arg(name, QString::number(nearest.distance * 100, 'f', 1));
}

QString nearestReferenceCopyText(const NearestReference& nearest, ReferenceSyntax syntax)
{
    return unnamed(nearest) ? codeOf(nearest.color) : referenceCopyText(nearest.name, syntax);
}

} // namespace huemix
