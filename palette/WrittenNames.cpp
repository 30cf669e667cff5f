/*
 * Makes palette names fit for output: one function gives each cell a distinct, non-empty name in
 * two passes, the other drops the characters XML cannot carry.
 */
#include "palette/WrittenNames.h"

#include <QSet>

namespace huemix {

PaletteNames writtenNames(const PaletteNames& names)
{
    PaletteNames written;
    QSet<QString> taken;
    // The cells' own names first: a generated name gives way to them.
    for (const QString& name : names) {
        if (!name.isEmpty())
            taken.insert(name);
    }
    QSet<QString> used;
    for (std::size_t i = 0; i < names.size(); ++i) {
        QString name = names[i];
        if (name.isEmpty()) {
            // With cell 3 unnamed and another cell called "color-3", cell 3 becomes "color-3-x".
            name = QStringLiteral("color-%1").arg(i + 1);
            while (taken.contains(name))
                name += QStringLiteral("-x");
        }
        const QString base = name;
        // Counts from the unchanged base and tests against the names already given out: "red",
        // "red", "red-2" become "red", "red-2", "red-2-2".
        for (int n = 2; used.contains(name); ++n)
            name = base + QStringLiteral("-%1").arg(n);
        used.insert(name);
        written[i] = name;
    }
    return written;
}

QString xmlCharactersOnly(const QString& name)
{
    QString text;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const bool pair =
            QChar::isHighSurrogate(c) && i + 1 < name.size() && QChar::isLowSurrogate(name[i + 1].unicode());
        if (pair) {
            text += name[i];
            text += name[++i];
        } else if ((c >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r') && !QChar::isSurrogate(c) && c != 0xFFFE
                   && c != 0xFFFF) {
            text += name[i];
        }
    }
    return text;
}

} // namespace huemix
