#pragma once

#include <cstdint>

namespace keyvane::win32 {

// A keyboard message as the loop takes it from the queue: the message, its virtual key
// (wParam), its key value (lParam) and its message time.
struct QueuedKey {
    std::uint32_t message = 0;
    std::uint32_t virtualKey = 0;
    std::int32_t keyValue = 0;
    std::uint32_t time = 0;
};

// A key-down: WM_KEYDOWN, or WM_SYSKEYDOWN for a key pressed with Alt or F10.
[[nodiscard]] bool isKeyDown(const QueuedKey& key) noexcept;

// On layouts with AltGr, Windows reports a press of the right Alt as two key-downs with
// the same message time: a synthetic left Ctrl, then the right Alt. True when `current`
// is that Ctrl: a key-down of the left Ctrl followed in the queue (`next`, null when the
// queue holds no further keyboard message) by a key-down of the right Alt of the same
// time.
[[nodiscard]] bool isAltGrControl(const QueuedKey& current, const QueuedKey* next) noexcept;

} // namespace keyvane::win32
