#include "making/ReferenceFile.h"

#include "files/ReadFile.h"
#include "mixer/CssColor.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

namespace huemix {
namespace {

// %1: the file's path.
constexpr char kNoColors[] = QT_TRANSLATE_NOOP("ReferenceColors", "%1 holds no colour that can be read.");
// %1: the file's path, %2: why.
constexpr char kCannotRead[] = QT_TRANSLATE_NOOP("ReferenceColors", "%1 cannot be read: %2");

QString tr(const char* text) { return QCoreApplication::translate("ReferenceColors", text); }

using Colors = std::vector<NamedColor>;

void add(Colors& colors, const QString& name, QStringView value)
{
    if (static_cast<int>(colors.size()) >= kMaxReferenceColors)
        return;
    if (const auto color = parseCssColor(value.trimmed()))
        colors.push_back({*color, name});
}

Colors gimpColors(const QString& text)
{
    static const QRegularExpression line(QStringLiteral("^\\s*(\\d{1,3})\\s+(\\d{1,3})\\s+(\\d{1,3})(?:\\s+(.*))?$"));
    Colors colors;
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& entry : lines) {
        const QRegularExpressionMatch match = line.match(entry);
        const int r = match.captured(1).toInt(), g = match.captured(2).toInt(), b = match.captured(3).toInt();
        if (!match.hasMatch() || r > 255 || g > 255 || b > 255
            || static_cast<int>(colors.size()) >= kMaxReferenceColors)
            continue;
        colors.push_back({Color(r, g, b), match.captured(4).trimmed()});
    }
    return colors;
}

void tokenColors(const QJsonValue& value, const QString& path, Colors& colors)
{
    if (value.isString()) {
        add(colors, path, value.toString());
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    for (const char* key : {"$value", "value"}) {
        if (object.contains(QLatin1String(key))) {
            if (object.value(QLatin1String(key)).isString())
                add(colors, path, object.value(QLatin1String(key)).toString());
            return;
        }
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.key().startsWith(QLatin1Char('$')))
            tokenColors(it.value(), path.isEmpty() ? it.key() : path + QLatin1Char('.') + it.key(), colors);
    }
}

// Keys and string values in their nesting, as a theme's object literal
// writes them; the names start below "colors".
Colors tailwindColors(const QString& text)
{
    static const QRegularExpression token(
        QStringLiteral("([A-Za-z0-9_$-]+|'[^']*'|\"[^\"]*\")\\s*:\\s*(\\{|'[^']*'|\"[^\"]*\")|(\\})"));
    Colors colors;
    QStringList keys;
    int colorsDepth = -1;
    auto unquoted = [](QString s) {
        return s.startsWith(QLatin1Char('\'')) || s.startsWith(QLatin1Char('"')) ? s.mid(1, s.size() - 2) : s;
    };
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedLength(3)) {
            if (!keys.isEmpty())
                keys.removeLast();
            if (keys.size() < colorsDepth)
                colorsDepth = -1;
            continue;
        }
        const QString key = unquoted(match.captured(1));
        const QString value = match.captured(2);
        if (value == QLatin1String("{")) {
            keys << key;
            if (key == QLatin1String("colors") && colorsDepth < 0)
                colorsDepth = static_cast<int>(keys.size());
            continue;
        }
        if (colorsDepth < 0)
            continue;
        QStringList name = keys.mid(colorsDepth);
        if (key != QLatin1String("DEFAULT"))
            name << key;
        add(colors, name.join(QLatin1Char('-')), unquoted(value));
    }
    return colors;
}

Colors declaredColors(const QString& text, const QString& sign)
{
    const QRegularExpression declaration(
        QRegularExpression::escape(sign)
        + QStringLiteral("([A-Za-z0-9_-]+)\\s*:\\s*([^;{}]+?)\\s*(?:!default\\s*)?[;}\\n]"));
    Colors colors;
    for (auto it = declaration.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        add(colors, match.captured(1), match.captured(2));
    }
    return colors;
}

} // namespace

ReferenceColors readReferenceColors(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QString start = text.trimmed();
    if (start.startsWith(QLatin1String("GIMP Palette")))
        return {gimpColors(text), ReferenceSyntax::Plain};
    if (start.startsWith(QLatin1Char('{'))) {
        Colors colors;
        tokenColors(QJsonDocument::fromJson(text.toUtf8()).object(), QString(), colors);
        return {colors, ReferenceSyntax::DesignToken};
    }
    if (text.contains(QLatin1String("module.exports")) || text.contains(QLatin1String("export default")))
        return {tailwindColors(text), ReferenceSyntax::Tailwind};
    Colors scss = declaredColors(text, QStringLiteral("$"));
    if (!scss.empty())
        return {scss, ReferenceSyntax::Scss};
    return {declaredColors(text, QStringLiteral("--")), ReferenceSyntax::CssCustomProperty};
}

ReferenceFile readReferenceFile(const QString& path)
{
    const FileContents contents = readRegularFile(path, kMaxReferenceFileBytes, BeyondLimit::Fail);
    if (contents.error.failed())
        return {{}, tr(kCannotRead).arg(path, contents.error.reason())};
    ReferenceColors colors = readReferenceColors(contents.bytes);
    if (colors.isEmpty())
        return {{}, tr(kNoColors).arg(path)};
    return {colors, QString()};
}

} // namespace huemix
