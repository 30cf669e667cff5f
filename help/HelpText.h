#pragma once

#include <QString>

// The help text, as the Help button shows it: Japanese, CR LF line breaks.
QString helpText();

// Where the resource lives, for whoever needs its exact bytes.
inline constexpr char kHelpTextResource[] = ":/help/helptext.txt";
