#pragma once

#include "core/BindingTable.h"
#include "ui/win32/AltGrPair.h"

#include <optional>

namespace keyvane::win32 {

// Hands a key-down (WM_KEYDOWN or WM_SYSKEYDOWN) of the loop to the binding table, as
// AppMessage does; other messages are not the table's. The Ctrl of an AltGr pair is passed
// over, so the capture waits for the right Alt that follows it. Gives what the table says
// of a key it cannot store.
[[nodiscard]] std::optional<UserMessage> passToTable(BindingTable& table, const QueuedKey& current,
                                                     const QueuedKey* next);

} // namespace keyvane::win32
