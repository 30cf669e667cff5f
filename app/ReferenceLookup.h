#pragma once

#include "making/ReferenceColors.h"
#include "mixer/Color.h"

#include <QString>

// The nearest reference colour as the program shows it, "= --brand-500" or
// "≈ --brand-500, ΔE 1.8"; empty without reference colours.
QString nearestReferenceText(const huemix::ReferenceColors& references, huemix::Color color);

// The reference colours of the file the settings name, read once (huemix
// --pick, which watches no file); none where no file is chosen or it cannot
// be read now.
huemix::ReferenceColors readChosenReferences();
