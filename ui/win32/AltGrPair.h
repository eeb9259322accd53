#pragma once

#include "core/BindingTable.h"

#include <cstdint>
#include <optional>

namespace keyvane::win32 {

// A keyboard message as the loop takes it from the queue: the message, its virtual key
// (wParam), its key value (lParam) and its message time.
struct QueuedKey {
    std::uint32_t message = 0;
    std::uint32_t virtualKey = 0;
    std::int32_t keyValue = 0;
    std::uint32_t time = 0;
};

// On layouts with AltGr, Windows reports a press of the right Alt as two key-downs with
// the same message time: a synthetic left Ctrl, then the right Alt. True when `current`
// is that Ctrl: a key-down of the left Ctrl followed in the queue (`next`, null when the
// queue holds no further keyboard message) by a key-down of the right Alt of the same
// time.
[[nodiscard]] bool isAltGrControl(const QueuedKey& current, const QueuedKey* next) noexcept;

// Hands a key-down (WM_KEYDOWN or WM_SYSKEYDOWN) of the loop to the binding table, as
// AppMessage does; other messages are not the table's. The Ctrl of an AltGr pair is passed
// over, so the capture waits for the right Alt that follows it. Gives what the table says
// of a key it cannot store.
[[nodiscard]] std::optional<UserMessage> passToTable(BindingTable& table, const QueuedKey& current,
                                                     const QueuedKey* next);

} // namespace keyvane::win32
