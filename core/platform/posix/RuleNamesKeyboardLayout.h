#pragma once

#include "core/platform/KeyboardLayout.h"
#include "core/platform/posix/KeyboardSettings.h"

#include <memory>

namespace keyvane {

// The first layout of the keymap that the rule names make; nothing when
// libxkbcommon cannot make it (an unknown layout, no layout files).
[[nodiscard]] std::unique_ptr<KeyboardLayout> keyboardLayoutOf(const XkbRuleNames& names);

} // namespace keyvane
