#pragma once

#include "core/platform/KeyboardLayout.h"

#include <memory>

namespace keyvane::qt {

// The X server's keyboard layout when the program runs on X11, asked once of the
// server. Nothing on other platforms: Qt gives a Wayland compositor's keymap to no
// one, and there the system's keyboard settings name the keys.
[[nodiscard]] std::unique_ptr<KeyboardLayout> displayKeyboardLayout();

} // namespace keyvane::qt
