#pragma once

#include "core/platform/KeyboardLayout.h"

#include <memory>

struct xcb_connection_t;

namespace keyvane {

// The key names of an X server's keymap, in the layout in use when they are asked for;
// nothing when the server has no keyboard extension.
[[nodiscard]] std::unique_ptr<KeyboardLayout> keyNamesOfXServer(xcb_connection_t& connection);

} // namespace keyvane
