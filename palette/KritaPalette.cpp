/*
 * Reads and writes a palette kept as XML inside a ZIP archive. Reading checks the mimetype member,
 * unpacks colorset.xml within a size bound and walks it as a stream, passing one colour per entry
 * at most to the collector. Writing builds the XML in memory and stores it after the mimetype,
 * which has to be the first member for the archive to be recognised.
 */
#include "palette/KritaPalette.h"

#include "palette/CellGeometry.h"
#include "palette/ChannelCodes.h"
#include "palette/WrittenNames.h"
#include "palette/ZipArchive.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace huemix {
namespace {

constexpr char kMimeType[] = "krita/x-colorset";
const QString kColorSet = QStringLiteral("colorset.xml");
// Far beyond any palette's XML, and a bound on what a packed member may unpack to.
constexpr qsizetype kXmlLimit = 16 * 1024 * 1024;
constexpr char kSrgbProfile[] = "sRGB-elle-V2-srgbtrc.icc";

double number(const QXmlStreamAttributes& attributes, const char* name)
{
    return attributes.value(QLatin1String(name)).toDouble();
}

// The colour element inside an entry.
std::optional<Color> colorOfElement(const QXmlStreamReader& xml)
{
    const QXmlStreamAttributes a = xml.attributes();
    if (xml.name() == QLatin1String("RGB"))
        return Color(channelOfFraction(number(a, "r")), channelOfFraction(number(a, "g")),
                     channelOfFraction(number(a, "b")));
    if (xml.name() == QLatin1String("CMYK"))
        return colorOfCmyk(number(a, "c"), number(a, "m"), number(a, "y"), number(a, "k"));
    if (xml.name() == QLatin1String("Lab"))
        return colorOfLab(number(a, "L"), number(a, "a"), number(a, "b"));
    if (xml.name() == QLatin1String("Gray"))
        return colorOfGray(number(a, "g"));
    // Other elements, Position among them, give no colour, and the caller goes on looking inside
    // the same entry.
    return std::nullopt;
}

// Two flags carry the state between tokens: inEntry limits the search to what lies inside a
// ColorSetEntry, and entryTaken stops it after the first usable colour. Entries are matched at any
// depth, so groups need no code of their own.
std::optional<PaletteRead> colorsOfXml(const QByteArray& bytes, int limit)
{
    QXmlStreamReader xml(bytes);
    PaletteCollector collector(limit);
    QString entryName;
    bool inEntry = false;
    bool entryTaken = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // Has to come before the StartElement filter, which would skip the end tag and leave
        // inEntry set for elements that follow the entry.
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("ColorSetEntry"))
            inEntry = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("ColorSetEntry")) {
            inEntry = true;
            entryTaken = false;
            // Kept until the colour turns up in a later token, when the entry's own attributes can
            // no longer be read from xml.
            entryName = xml.attributes().value(QLatin1String("name")).toString();
        } else if (inEntry && !entryTaken) {
            if (const std::optional<Color> color = colorOfElement(xml)) {
                collector.add(*color, entryName);
                entryTaken = true;
            }
        }
    }
    // atEnd() is also true after an XML error, so hasError() is what tells a broken document from
    // a finished one. Colours collected before the error are dropped with it.
    if (xml.hasError() || collector.isEmpty())
        return std::nullopt;
    return collector.result();
}

QByteArray colorSetXml(const QString& title, const PaletteCells& cells, const PaletteNames& names)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("ColorSet"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    // XML 1.0 cannot hold most control characters, not even escaped, so the title and the names
    // are filtered before they are written.
    xml.writeAttribute(QStringLiteral("name"), xmlCharactersOnly(title));
    xml.writeAttribute(QStringLiteral("comment"), QString());
    xml.writeAttribute(QStringLiteral("columns"), QString::number(kPaletteColumns));
    xml.writeAttribute(QStringLiteral("rows"), QString::number(kPaletteCells / kPaletteColumns));
    xml.writeAttribute(QStringLiteral("readonly"), QStringLiteral("false"));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        xml.writeStartElement(QStringLiteral("ColorSetEntry"));
        xml.writeAttribute(QStringLiteral("name"), xmlCharactersOnly(names[i]));
        xml.writeAttribute(QStringLiteral("id"), QString());
        xml.writeAttribute(QStringLiteral("spot"), QStringLiteral("false"));
        xml.writeAttribute(QStringLiteral("bitdepth"), QStringLiteral("U8"));
        // An empty element closes itself: the attributes written next belong to it, and the
        // writeEndElement() at the end of the loop closes ColorSetEntry.
        xml.writeEmptyElement(QStringLiteral("RGB"));
        xml.writeAttribute(QStringLiteral("space"), QLatin1String(kSrgbProfile));
        xml.writeAttribute(QStringLiteral("r"), QString::fromLatin1(fractionText(cells[i].red())));
        xml.writeAttribute(QStringLiteral("g"), QString::fromLatin1(fractionText(cells[i].green())));
        xml.writeAttribute(QStringLiteral("b"), QString::fromLatin1(fractionText(cells[i].blue())));
        xml.writeEmptyElement(QStringLiteral("Position"));
        // Row and column count from 0: with twenty columns, index 25 is row 1, column 5.
        xml.writeAttribute(QStringLiteral("row"), QString::number(int(i) / kPaletteColumns));
        xml.writeAttribute(QStringLiteral("column"), QString::number(int(i) % kPaletteColumns));
        xml.writeEndElement();
    }
    // Also closes the ColorSet element, which is still open here.
    xml.writeEndDocument();
    return bytes;
}

} // namespace

// Tests the mimetype member only; whether colorset.xml is there and readable shows in
// readKritaPalette.
bool isKritaPalette(const QByteArray& bytes) { return startsWithStoredMember(bytes, "mimetype", kMimeType); }

std::optional<PaletteRead> readKritaPalette(const QByteArray& bytes, int limit)
{
    if (!isKritaPalette(bytes))
        return std::nullopt;
    const std::optional<QByteArray> xml = zipMember(bytes, kColorSet, kXmlLimit);
    if (!xml)
        return std::nullopt;
    return colorsOfXml(*xml, limit);
}

QByteArray formatKritaPalette(const QString& title, const PaletteCells& cells, const PaletteNames& names)
{
    // The colours are sRGB in Krita's own sRGB profile, which it ships, so
    // the archive carries none.
    return storedZip({{QStringLiteral("mimetype"), kMimeType},
                      {kColorSet, colorSetXml(title, cells, names)},
                      {QStringLiteral("profiles.xml"), "<Profiles/>\n"}});
}

} // namespace huemix
