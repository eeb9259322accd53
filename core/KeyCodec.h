#pragma once

#include "core/platform/KeyNameSource.h"

#include <cstdint>
#include <string>

namespace keyvane {

// A key byte in the target file holds the scan code in bits 0-6 and the extended flag in
// bit 7; a key value is laid out like a key-down lParam: repeat count in bits 0-15, scan
// code in bits 16-23, extended flag in bit 24, Alt in bit 29.

// The key value of a key byte, without a repeat count.
[[nodiscard]] std::int32_t decodeKeyByte(std::uint8_t keyByte) noexcept;

// The key byte of a held value (a key value plus a repeat count of 1). Any 32-bit value
// encodes: bit 7 is bit 23 exclusive-or bit 24 of (value - 1).
[[nodiscard]] std::uint8_t encodeKeyByte(std::int32_t heldValue) noexcept;

// What an entry holds after a key-down with this lParam. Windows reports Num Lock with
// the extended flag and Pause without it, the other way round from the keyboard and from
// the key codes games store; the held value follows the keyboard.
[[nodiscard]] std::int32_t heldValueFromKeyDown(std::int32_t lParam) noexcept;

// The key's name as the platform gives it, asked in the platform's own convention.
[[nodiscard]] std::string keyName(const KeyNameSource& names, std::int32_t keyValue);

} // namespace keyvane
