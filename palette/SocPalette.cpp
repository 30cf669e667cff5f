/*
 * Recognises, reads and writes an XML colour table. Recognition and reading share one root check,
 * which leaves the stream just past the root's start tag, so the reader carries on from there with
 * the same stream. Entries are matched by namespace URI and not by prefix, so a file may bind any
 * prefix to the drawing namespace.
 */
#include "palette/SocPalette.h"

#include "mixer/ColorText.h"
#include "palette/ChannelCodes.h"
#include "palette/WrittenNames.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace huemix {
namespace {

const QString kDrawNamespace = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");

// The first start element alone decides, so a declaration, doctype or comment before it is passed
// over. The root's namespace is not compared. On broken XML atEnd turns true, which ends the loop
// with false.
bool isColorTable(QXmlStreamReader& xml)
{
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return xml.name() == QLatin1String("color-table");
    }
    return false;
}

} // namespace

bool isSocPalette(const QByteArray& bytes)
{
    // Parsing stops at the root's start tag, so the beginning of a file is enough as long as that
    // tag is complete.
    QXmlStreamReader xml(bytes);
    return isColorTable(xml);
}

std::optional<PaletteRead> readSocPalette(const QByteArray& bytes, int limit)
{
    QXmlStreamReader xml(bytes);
    if (!isColorTable(xml))
        return std::nullopt;
    PaletteCollector collector(limit);
    // The loop runs on after the collector is full: later colours still have to be counted, and an
    // error further down still has to be found.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("color")
            || xml.namespaceUri() != kDrawNamespace)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const std::optional<Color> color = parseColorText(attributes.value(kDrawNamespace, QStringLiteral("color")));
        if (color)
            collector.add(*color, attributes.value(kDrawNamespace, QStringLiteral("name")).toString());
    }
    // atEnd is also true after an error, so the error test must follow the loop; without it, the
    // colours before the break would pass for a complete palette.
    if (xml.hasError() || collector.isEmpty())
        return std::nullopt;
    return collector.result();
}

QByteArray formatSocPalette(const PaletteCells& cells, const PaletteNames& names)
{
    const PaletteNames written = writtenNames(names);
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // Namespaces written before any element is open are declared on the next one, here the root,
    // so every entry can use the draw prefix without declaring it again.
    xml.writeNamespace(QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0"), QStringLiteral("office"));
    xml.writeNamespace(kDrawNamespace, QStringLiteral("draw"));
    xml.writeNamespace(QStringLiteral("http://www.w3.org/1999/xlink"), QStringLiteral("xlink"));
    xml.writeNamespace(QStringLiteral("http://www.w3.org/2000/svg"), QStringLiteral("svg"));
    xml.writeNamespace(QStringLiteral("http://openoffice.org/2004/office"), QStringLiteral("ooo"));
    xml.writeStartElement(QStringLiteral("http://openoffice.org/2004/office"), QStringLiteral("color-table"));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The attributes that follow go to this element, which closes itself and takes no end
        // call.
        xml.writeEmptyElement(kDrawNamespace, QStringLiteral("color"));
        xml.writeAttribute(kDrawNamespace, QStringLiteral("name"), xmlCharactersOnly(written[i]));
        xml.writeAttribute(kDrawNamespace, QStringLiteral("color"), QString::fromLatin1(hexCode(cells[i])));
    }
    // This also closes the root, which has no end call of its own.
    xml.writeEndDocument();
    return bytes;
}

} // namespace huemix
