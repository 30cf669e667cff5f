#pragma once

#include <QString>
#include <QStringView>

// A text that names no colour as a message quotes it: without the blanks
// around it, on one line (each line break a space), its first 40 characters.
QString quotedColorText(QStringView text);
