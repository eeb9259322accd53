#pragma once

#include <cstdint>

namespace keyvane::qt {

// One key press as the window system reports it.
struct PressedKey {
    std::uint32_t evdevCode = 0; // Linux input code; 0 when the system gave none
    bool altHeld = false;        // also when the key is an Alt key itself
    bool ctrlHeld = false;
    bool autoRepeat = false;
};

// The key value of that press: the scan code the keyboard sent, the extended flag, Alt
// held and auto-repeat, with a repeat count of 1.
[[nodiscard]] std::int32_t keyValueOf(const PressedKey& key) noexcept;

} // namespace keyvane::qt
