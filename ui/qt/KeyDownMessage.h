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

// The key-down message Windows would deliver for that press.
struct KeyDownMessage {
    std::uint32_t message = 0; // WM_KEYDOWN or WM_SYSKEYDOWN
    std::int32_t lParam = 0;
    friend bool operator==(const KeyDownMessage&, const KeyDownMessage&) = default;
};

[[nodiscard]] KeyDownMessage keyDownMessage(const PressedKey& key) noexcept;

} // namespace keyvane::qt
