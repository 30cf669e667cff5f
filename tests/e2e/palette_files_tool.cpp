// Writes the hard forty-cell palette in a format, or reads a file of one, as
// the program does, for the tests that hand the files to other programs:
//   palette_files_tool write KIND FILE     the palette, as Save writes it
//   palette_files_tool read KIND FILE      {"colors": [{"color", "name"}], "leftOut"}
//   palette_files_tool palette             the palette's cells and names
// KIND is a format's extension (gpl, ase, aco, soc, kpl, pal, css, scss,
// json, txt), "tailwind", or "auto" to read as Load does.
#include "HardPalette.h"
#include "palette/PaletteFiles.h"
#include "palette/WrittenNames.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

std::optional<huemix::PaletteKind> kindOf(const QString& word)
{
    if (word == QLatin1String("tailwind"))
        return huemix::PaletteKind::Tailwind;
    return huemix::paletteKindByName(QStringLiteral("x.") + word);
}

QJsonObject entry(huemix::Color color, const QString& name)
{
    char code[8];
    std::snprintf(code, sizeof code, "#%02x%02x%02x", color.red(), color.green(), color.blue());
    return {{QStringLiteral("color"), QString::fromLatin1(code)}, {QStringLiteral("name"), name}};
}

int print(const QJsonObject& object)
{
    std::fputs(QJsonDocument(object).toJson(QJsonDocument::Indented).constData(), stdout);
    return 0;
}

int usage()
{
    std::fputs("usage: palette_files_tool write KIND FILE | read KIND FILE | palette\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("palette")) {
        QJsonArray colors;
        const huemix::PaletteNames names = hardNames();
        const huemix::PaletteNames written = huemix::writtenNames(names);
        for (std::size_t i = 0; i < names.size(); ++i) {
            QJsonObject cell = entry(hardCells()[i], names[i]);
            cell.insert(QStringLiteral("written"), written[i]);
            colors.append(cell);
        }
        return print({{QStringLiteral("colors"), colors}});
    }
    if (args.size() != 3)
        return usage();
    QFile file(args[2]);
    if (args[0] == QLatin1String("write")) {
        const std::optional<huemix::PaletteKind> kind = kindOf(args[1]);
        if (!kind || !file.open(QIODevice::WriteOnly))
            return usage();
        file.write(huemix::formatExchangePalette(*kind, QStringLiteral("Huemix test"), hardCells(), hardNames()));
        return 0;
    }
    if (args[0] != QLatin1String("read") || !file.open(QIODevice::ReadOnly))
        return usage();
    const QByteArray bytes = file.read(huemix::kPaletteFileReadLimit);
    const std::optional<huemix::PaletteKind> kind =
        args[1] == QLatin1String("auto") ? huemix::paletteKindOf(args[2], bytes) : kindOf(args[1]);
    const std::optional<huemix::PaletteRead> read = kind ? huemix::readExchangePalette(*kind, bytes) : std::nullopt;
    if (!read) {
        std::fputs("not a palette of that kind\n", stderr);
        return 1;
    }
    QJsonArray colors;
    for (const huemix::NamedColor& color : read->colors)
        colors.append(entry(color.color, color.name));
    return print({{QStringLiteral("colors"), colors}, {QStringLiteral("leftOut"), read->leftOut}});
}
