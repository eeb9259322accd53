#pragma once

#include "core/Key.h"

#include <cstdint>

namespace keyvane {

// Windows reports a key in the lParam of its key messages: the scan code in bits 16-23 and
// the extended flag in bit 24, with Num Lock extended and Pause plain, the other way round
// from what the keyboard sends and games store.

// The key of a key message's lParam; repeat count, Alt and the other state bits are not
// the key's.
[[nodiscard]] Key keyOfKeyMessage(std::int32_t lParam) noexcept;

// The lParam of a key message for that key, as GetKeyNameText wants it.
[[nodiscard]] std::int32_t keyMessageParam(Key key) noexcept;

} // namespace keyvane
