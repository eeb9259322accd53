#pragma once

#include <cstdint>
#include <string>

namespace keyvane {

// An offset as a user writes it in "Keyvane.ini": "$" and eight upper-case digits.
[[nodiscard]] std::string hexText(std::int32_t value);

// A stored value as its `bytes` little-endian bytes look in a hex editor: "52 00 00 00".
[[nodiscard]] std::string hexBytesText(std::uint32_t value, int bytes);

} // namespace keyvane
