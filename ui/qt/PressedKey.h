#pragma once

#include "core/Key.h"

#include <cstdint>

namespace keyvane::qt {

// One key press as the window system reports it.
struct PressedKey {
    std::uint32_t evdevCode = 0; // Linux input code; 0 when the system gave none
    bool altHeld = false;
    bool ctrlHeld = false;
};

// The key the keyboard sent for that press.
[[nodiscard]] Key keyOf(const PressedKey& key) noexcept;

} // namespace keyvane::qt
