#pragma once

namespace huemix {

// The case of a colour code's hex digits.
enum class CodeStyle { Lower, Upper };

// The "CodeStyle" setting: upper case only when it is exactly 1.
CodeStyle codeStyleOf(int setting);

} // namespace huemix
