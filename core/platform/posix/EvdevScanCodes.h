#pragma once

#include <cstdint>
#include <optional>

namespace keyvane {

// A key as a Windows key-down message reports it: the set-1 scan code and the flag for
// the keys the keyboard sends with an extended prefix.
struct ScanCode {
    std::uint8_t code = 0;
    bool extended = false;
    friend bool operator==(const ScanCode&, const ScanCode&) = default;
};

// X11 and Wayland number keys by the Linux input code plus 8.
[[nodiscard]] std::optional<std::uint32_t> evdevCodeOfNativeKey(std::uint32_t nativeKeyCode) noexcept;

// The scan code Windows reports for a Linux input code; {0, false} for a key that has no
// set-1 code, as Windows reports such keys.
[[nodiscard]] ScanCode scanCodeOfEvdev(std::uint32_t evdevCode) noexcept;

} // namespace keyvane
