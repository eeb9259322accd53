#pragma once

#include "core/BindingTable.h"
#include "core/Key.h"
#include "core/UserMessages.h"

#include <cstddef>
#include <optional>

namespace keyvane::testing {

// What a click on entry `index`'s key button and then a press of `key` do: the message the
// table answers with, if any.
[[nodiscard]] inline std::optional<UserMessage> captureKey(BindingTable& table, std::size_t index, Key key)
{
    table.startCapture(index);
    return table.keyDown(key);
}

} // namespace keyvane::testing
