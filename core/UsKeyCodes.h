#pragma once

#include "core/Key.h"

#include <cstdint>
#include <span>

namespace keyvane {

// What a key stores in the encodings that name keys by code tables rather than by scan
// code, on a US layout; 0 where the encoding has no code for the key.
struct UsKeyCodes {
    Key key;
    std::uint8_t virtualKey = 0; // Windows' virtual-key code, either hand's modifiers alike
    std::uint8_t hidUsage = 0;   // USB HID keyboard page, as SDL 2 and 3 number their scan codes
    std::uint16_t sdl1Key = 0;   // SDL 1.2's SDLKey
};

// Every key of a 105-key keyboard, and F13 to F24. Of two keys that store the same code,
// the earlier row is the one the code stands for (Print Screen before Sys Req).
[[nodiscard]] std::span<const UsKeyCodes> usKeyCodeTable() noexcept;

// The row of a key, or null for a key the table lacks.
[[nodiscard]] const UsKeyCodes* usKeyCodesOf(Key key) noexcept;

// The left- and right-hand codes of Shift, Ctrl and Alt (A0 to A5); 0 for other keys.
[[nodiscard]] std::uint8_t sidedVirtualKeyOf(Key key) noexcept;

} // namespace keyvane
