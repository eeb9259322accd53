#pragma once

#include "core/platform/KeyboardLayout.h"

#include <memory>

struct xcb_connection_t;

namespace keyvane {

// An X server's keymap, in the layout in use when a key's name is asked for; nothing
// when the server has no keyboard extension.
[[nodiscard]] std::unique_ptr<KeyboardLayout> keyboardLayoutOfXServer(xcb_connection_t& connection);

} // namespace keyvane
