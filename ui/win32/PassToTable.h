#pragma once

#include "core/BindingTable.h"
#include "core/Key.h"
#include "ui/win32/AltGrPair.h"

#include <optional>

namespace keyvane::win32 {

// The key that a key-down (WM_KEYDOWN or WM_SYSKEYDOWN) of the loop gives a capture; nothing
// for other messages, and for the Ctrl of an AltGr pair, so that the capture waits for the
// right Alt that follows it.
[[nodiscard]] std::optional<Key> pressedKey(const QueuedKey& current, const QueuedKey* next);

// Hands a key-down of the loop to the binding table, as AppMessage does; other messages are
// not the table's. Gives what the table says of a key it cannot store.
[[nodiscard]] std::optional<UserMessage> passToTable(BindingTable& table, const QueuedKey& current,
                                                     const QueuedKey* next);

} // namespace keyvane::win32
