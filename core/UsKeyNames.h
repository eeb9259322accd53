#pragma once

#include <cstdint>
#include <string>

namespace keyvane {

// The name that GetKeyNameTextA gives a key value on a US-English layout: the scan
// code (bits 16-23) and the extended flag (bit 24) pick the key; printable keys are
// named by the character they type, in upper case; an unnamed key gives "".
[[nodiscard]] std::string usKeyName(std::int32_t keyValue);

// Whether a key is named by the character it types, and so differs by keyboard layout:
// the keys without the extended flag that have no name of their own (Esc, Ctrl, the
// keypad, the function keys and the like keep theirs on every layout).
[[nodiscard]] bool isCharacterKey(std::int32_t keyValue);

} // namespace keyvane
