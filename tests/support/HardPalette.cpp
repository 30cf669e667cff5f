#include "HardPalette.h"

#include <QStringList>

huemix::PaletteCells hardCells()
{
    huemix::PaletteCells cells;
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = huemix::Color(std::uint32_t(i * 0x0604FBu + 0x0F0F0Fu) & 0xFFFFFFu);
    cells[0] = huemix::Color(0, 0, 0);
    cells[1] = huemix::Color(255, 255, 255);
    return cells;
}

huemix::PaletteNames hardNames()
{
    const QStringList hard = {QStringLiteral("Brand blue"),
                              QStringLiteral("Danger"),
                              QStringLiteral("--color-primary"),
                              QStringLiteral("日本語の名前"),
                              QStringLiteral("emoji \U0001F3A8 palette"),
                              QStringLiteral("quote \"double\""),
                              QStringLiteral("it's 'single'"),
                              QStringLiteral("back\\slash\\41"),
                              QStringLiteral("semi;colon"),
                              QStringLiteral("colon: here"),
                              QStringLiteral("brace {x} }"),
                              QStringLiteral("<tag> & &amp;"),
                              QStringLiteral("100% /* not a comment */"),
                              QStringLiteral("#hash"),
                              QStringLiteral("$dollar"),
                              QStringLiteral("a.b.c"),
                              QStringLiteral("trailing space "),
                              QStringLiteral("Ünïcödé ß"),
                              QStringLiteral("color-7"),
                              QString(255, QChar(u'長'))};
    huemix::PaletteNames names;
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = i < std::size_t(hard.size()) ? hard[int(i)] : QStringLiteral("Cell name %1").arg(i + 1);
    names[20] = names[33] = names[39] = QString();
    return names;
}
