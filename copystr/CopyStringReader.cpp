#include "copystr/CopyStringReader.h"

#include "copystr/CopyTemplate.h"
#include "copystr/TemplateSolver.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace huemix {
namespace {

using Piece = TemplatePiece;

// Ways of reading tried at most: a reading that stays open is ambiguous.
constexpr int kMaxReadings = 4096;
// What each token read is widened by before two are compared: the values are
// checked exactly once a colour is found.
constexpr double kSlack = 1e-7;

// A place where a token could also have been read another way: taken up
// once the way followed first has ended.
struct Alternative {
    std::size_t piece;
    qsizetype at;
    qsizetype length;
    std::int64_t units;
    ChannelBounds bounds;
};

struct TokenRead {
    qsizetype length;
    std::int64_t units;
};

// Bytes the token's text can hold: its digits, and its padding.
bool mayBeInToken(char c, const TokenFormat& format)
{
    if (c >= '0' && c <= '9')
        return true;
    if (c == ' ')
        return format.width > 0 && !format.zeroPad;
    if (format.type == 'x' || format.type == 'X')
        return (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    return c == '-' || c == '.';
}

} // namespace

// The template prepared once, and the state of one text's readings.
class CopyStringReader::Walk final {
public:
    explicit Walk(const QByteArray& tmpl);
    TemplateReading read(QByteArrayView text, const std::optional<Color>& current);

private:
    // Follows one way from the piece on, to the end of the text or a mismatch.
    void follow(std::size_t piece, qsizetype at, ChannelBounds bounds);
    void take(std::size_t piece, const TokenRead& read, ChannelBounds& bounds);
    // The ways the token can be read here, shortest first, into m_reads.
    void readsAt(std::size_t piece, qsizetype at, const ChannelBounds& bounds);
    bool followedRight(std::size_t piece, qsizetype end) const;
    bool fits(std::size_t piece, const TokenRead& read, const ChannelBounds& bounds) const;

    QByteArray m_tmpl; // as UTF-8, which the walk reads byte by byte
    std::vector<Piece> m_pieces;
    // The last earlier piece with the same token, or -1: it must read the same.
    std::vector<int> m_sameBefore;
    TemplateSolver m_solver;

    QByteArrayView m_text;
    // What each piece of the way followed now has read.
    std::vector<std::int64_t> m_units;
    std::vector<Alternative> m_alternatives;
    std::vector<TokenRead> m_reads;
    std::optional<Color> m_current;
    std::optional<Color> m_found;
    std::array<double, 3> m_aim{};
    bool m_ambiguous = false;
};

CopyStringReader::Walk::Walk(const QByteArray& tmpl)
    : m_tmpl(tmpl.trimmed()),
      m_pieces(splitCopyTemplate(m_tmpl)),
      m_sameBefore(m_pieces.size(), -1),
      m_solver(m_pieces),
      m_units(m_pieces.size(), 0)
{
    std::unordered_map<std::uint32_t, int> last;
    for (std::size_t i = 0; i < m_pieces.size(); ++i) {
        if (m_pieces[i].kind != Piece::Kind::Token)
            continue;
        const auto [entry, added] = last.emplace(tokenSignature(m_pieces[i]), static_cast<int>(i));
        if (!added) {
            m_sameBefore[i] = entry->second;
            entry->second = static_cast<int>(i);
        }
    }
}

// Every way of reading is followed to its end, the first way first; the
// readings that some colour writes must all be one: each way writes other
// digits, so two of them are never written by one colour.
TemplateReading CopyStringReader::Walk::read(QByteArrayView text, const std::optional<Color>& current)
{
    if (!m_solver.determines())
        return {};
    m_text = text.trimmed();
    m_current = current;
    m_alternatives.clear();
    m_found.reset();
    m_ambiguous = false;
    follow(0, 0, ChannelBounds());
    for (int tried = 0; !m_ambiguous && !m_alternatives.empty(); ++tried) {
        if (tried == kMaxReadings)
            return {TemplateReading::Outcome::Ambiguous, Color(), {}};
        Alternative next = std::move(m_alternatives.back());
        m_alternatives.pop_back();
        // The way to this piece is the one the arrays hold: later pieces come and go first.
        take(next.piece, {next.length, next.units}, next.bounds);
        follow(next.piece + 1, next.at + next.length, next.bounds);
    }
    if (m_ambiguous)
        return {TemplateReading::Outcome::Ambiguous, Color(), {}};
    if (!m_found)
        return {};
    return {TemplateReading::Outcome::Color, *m_found, m_aim};
}

void CopyStringReader::Walk::follow(std::size_t piece, qsizetype at, ChannelBounds bounds)
{
    for (; piece < m_pieces.size(); ++piece) {
        const Piece& current = m_pieces[piece];
        if (current.kind == Piece::Kind::Literal) {
            if (m_text.size() - at < current.length
                || std::memcmp(m_text.data() + at, m_tmpl.constData() + current.from,
                               static_cast<std::size_t>(current.length))
                       != 0)
                return;
            at += current.length;
            continue;
        }
        readsAt(piece, at, bounds);
        if (m_reads.empty())
            return;
        for (std::size_t i = m_reads.size(); i-- > 1;)
            m_alternatives.push_back({piece, at, m_reads[i].length, m_reads[i].units, bounds});
        const TokenRead first = m_reads.front();
        take(piece, first, bounds);
        at += first.length;
    }
    if (at != m_text.size())
        return;
    const std::optional<Color> color = m_solver.solve(m_units, bounds, m_current);
    if (!color)
        return;
    if (m_found && *color != *m_found)
        m_ambiguous = true;
    m_found = color;
    m_aim = m_solver.aimOf(bounds);
}

void CopyStringReader::Walk::take(std::size_t piece, const TokenRead& read, ChannelBounds& bounds)
{
    const Piece& token = m_pieces[piece];
    const std::size_t channel = static_cast<std::size_t>(token.channel);
    const double value = valueOfUnits(read.units, token.format);
    const double half = halfUnitOf(token.format) + kSlack;
    bounds.low[channel] = std::max(bounds.low[channel], value - half);
    bounds.high[channel] = std::min(bounds.high[channel], value + half);
    m_units[piece] = read.units;
}

void CopyStringReader::Walk::readsAt(std::size_t piece, qsizetype at, const ChannelBounds& bounds)
{
    const Piece& token = m_pieces[piece];
    m_reads.clear();
    qsizetype longest = std::min<qsizetype>(m_text.size() - at, maxTokenTextLength(token.format));
    for (qsizetype i = 0; i < longest; ++i) {
        if (!mayBeInToken(m_text[at + i], token.format)) {
            longest = i;
            break;
        }
    }
    // At the start of the text, blanks of the padding went with the blanks around.
    const bool trimmed = at == 0;
    for (qsizetype length = trimmed ? 1 : std::max(1, token.format.width); length <= longest; ++length) {
        if (!followedRight(piece, at + length))
            continue;
        const std::optional<std::int64_t> units =
            readTokenUnits(m_text.sliced(at, length), token.format, token.channel, trimmed);
        if (units && fits(piece, {length, *units}, bounds))
            m_reads.push_back({length, *units});
    }
}

// What comes after the token: the text's end after the last piece, the first
// byte of a literal after it. Cuts short the ways that could not go on.
bool CopyStringReader::Walk::followedRight(std::size_t piece, qsizetype end) const
{
    if (piece + 1 == m_pieces.size())
        return end == m_text.size();
    const Piece& next = m_pieces[piece + 1];
    return next.kind != Piece::Kind::Literal || (end < m_text.size() && m_text[end] == m_tmpl[next.from]);
}

// The same token must read the same; another token of the channel must read a
// value its earlier ones allow.
bool CopyStringReader::Walk::fits(std::size_t piece, const TokenRead& read, const ChannelBounds& bounds) const
{
    if (m_sameBefore[piece] >= 0)
        return m_units[static_cast<std::size_t>(m_sameBefore[piece])] == read.units;
    const Piece& token = m_pieces[piece];
    const std::size_t channel = static_cast<std::size_t>(token.channel);
    const double value = valueOfUnits(read.units, token.format);
    const double half = halfUnitOf(token.format) + kSlack;
    return std::max(bounds.low[channel], value - half) < std::min(bounds.high[channel], value + half);
}

CopyStringReader::CopyStringReader(const QString& tmpl) : m_walk(std::make_unique<Walk>(tmpl.toUtf8())) {}

CopyStringReader::~CopyStringReader() = default;

TemplateReading CopyStringReader::read(const QString& text, const std::optional<Color>& current)
{
    return m_walk->read(text.toUtf8(), current);
}

TemplateReading readTemplateUtf8(const QByteArray& tmpl, QByteArrayView text, const std::optional<Color>& current)
{
    return CopyStringReader::Walk(tmpl).read(text, current);
}

TemplateReading readTemplate(const QString& tmpl, const QString& text, const std::optional<Color>& current)
{
    return CopyStringReader(tmpl).read(text, current);
}

std::optional<Color> readCopyString(const QString& tmpl, const QString& text, const std::optional<Color>& current)
{
    const TemplateReading reading = readTemplate(tmpl, text, current);
    if (reading.outcome != TemplateReading::Outcome::Color)
        return std::nullopt;
    return reading.color;
}

} // namespace huemix
