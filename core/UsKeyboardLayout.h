#pragma once

#include "core/platform/KeyboardLayout.h"

namespace keyvane {

// Keys named as a US-English Windows names them, with the US codes for character keys:
// the layout where the system's own is unknown, and the one scripts name keys in.
[[nodiscard]] const KeyboardLayout& usKeyboardLayout();

} // namespace keyvane
