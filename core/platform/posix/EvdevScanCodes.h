#pragma once

#include "core/Key.h"

#include <cstdint>
#include <optional>

namespace keyvane {

// X11 and Wayland number keys by the Linux input code plus 8.
[[nodiscard]] std::optional<std::uint32_t> evdevCodeOfNativeKey(std::uint32_t nativeKeyCode) noexcept;

// The key of a Linux input code; scan code 0 for a key that has no set-1 code, as Windows
// reports such keys.
[[nodiscard]] Key keyOfEvdev(std::uint32_t evdevCode) noexcept;

} // namespace keyvane
