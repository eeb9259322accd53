#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace keyvane {

// Bare upper-case hexadecimal digits, at least `width` of them: how "Keyvane.ini" writes
// an address or a stored value ("1F").
[[nodiscard]] std::string hexDigits(std::uint64_t value, int width = 1);

// An offset as a user writes it in "Keyvane.ini": "$" and eight upper-case digits.
[[nodiscard]] std::string hexText(std::int32_t value);

// Bytes as a hex editor shows them: "52 00 00 00".
[[nodiscard]] std::string hexBytesText(std::string_view bytes);

} // namespace keyvane
