#pragma once

#include "core/Key.h"

#include <optional>
#include <string>
#include <string_view>

namespace keyvane {

// The name that Windows gives a key on a US-English layout: printable keys are named by
// the character they type, in upper case; an unnamed key gives "".
[[nodiscard]] std::string usKeyName(Key key);

// The key of a US name, matched without regard to case; nothing for no name. Of two keys
// with one name, the main one (the "\" above Enter before the 102-key board's).
[[nodiscard]] std::optional<Key> usKeyNamed(std::string_view name);

// Whether a key is named by the character it types, and so differs by keyboard layout:
// the keys without the extended flag that have no name of their own (Esc, Ctrl, the
// keypad, the function keys and the like keep theirs on every layout).
[[nodiscard]] bool isCharacterKey(Key key);

} // namespace keyvane
