#pragma once

#include "core/BindingTable.h"

#include <cstdint>
#include <string>

namespace keyvane {

// What a key byte at an offset of the target file stands for, in the hex a modder sees in
// a hex editor: "offset $0000001F, byte 9D: scan code 1D, extended".
[[nodiscard]] std::string keyByteText(std::int32_t offset, std::uint8_t keyByte);

// The same for entry n of the table: the byte it holds, or after a capture the byte it
// will write.
[[nodiscard]] std::string keyByteText(const BindingTable& table, std::int32_t n);

} // namespace keyvane
