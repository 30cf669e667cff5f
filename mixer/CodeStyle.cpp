/*
 * Turns the stored setting number into a letter case for hex digits.
 */
#include "mixer/CodeStyle.h"

namespace huemix {

CodeStyle codeStyleOf(int setting) { return setting == 1 ? CodeStyle::Upper : CodeStyle::Lower; }

} // namespace huemix
