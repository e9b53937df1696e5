#pragma once

namespace platform::forms {

// A window has this property while the program waits for its next event. A busy window drops clicks and keys, and
// whatever drives the program from outside cannot see the busy cursor.
inline constexpr const wchar_t* AWAITS_INPUT = L"ZentravaRuzorevir.AwaitsInput";

}  // namespace platform::forms
