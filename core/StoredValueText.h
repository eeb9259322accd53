#pragma once

#include "core/BindingTable.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace keyvane {

// What a stored value at an offset of the target file stands for, in the hex a modder
// sees in a hex editor: "offset $0000001F, byte 9D: scan code 1D, extended" in the
// default encoding, "offset $00000040, bytes 52 00 00 00 (HidUsage): Up" in another;
// "offset $0000001F: unknown value 7F" for a value that stands for no key.
[[nodiscard]] std::string storedValueText(const KeyCodec& codec, std::int32_t offset, const KeyStorage& storage,
                                          std::uint32_t value);

// The same for an entry of the table: the value it holds, or after a capture the value it
// will write.
[[nodiscard]] std::string storedValueText(const BindingTable& table, std::size_t index);

} // namespace keyvane
