#pragma once

#include "core/Key.h"

#include <string>

namespace keyvane {

// The name that Windows gives a key on a US-English layout: printable keys are named by
// the character they type, in upper case; an unnamed key gives "".
[[nodiscard]] std::string usKeyName(Key key);

// Whether a key is named by the character it types, and so differs by keyboard layout:
// the keys without the extended flag that have no name of their own (Esc, Ctrl, the
// keypad, the function keys and the like keep theirs on every layout).
[[nodiscard]] bool isCharacterKey(Key key);

} // namespace keyvane
