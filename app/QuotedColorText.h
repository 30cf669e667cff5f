#pragma once

#include <QString>
#include <QStringView>

// A refused text as a message quotes it, the same for paste, drop and the
// command line: without the blanks around it, on one line (each line break
// and tab a space), its first 40 characters with an ellipsis when it goes
// on, and its control characters written out, so that neither a message box
// nor a terminal acts on them and none hides or reorders what it shows.
QString quotedColorText(QStringView text);

// Control characters written out: C0 and DEL as \x1b, C1 as \u009b, and the
// invisible format characters (the direction controls, which would turn the
// line around, zero-width blanks and joiners) as \u202e, or \U000e0001
// beyond the first plane.
QString escapedControls(QStringView text);
