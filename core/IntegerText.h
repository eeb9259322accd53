#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace keyvane {

// The integer syntax of "Keyvane.ini": leading spaces, one optional sign, an optional
// hexadecimal prefix ("$", "x", "X", "0x", "0X"), then digits up to the end of the text.
// Decimal must fit a signed 32-bit integer; hexadecimal may have eight significant
// digits and wraps from $80000000 on to negative numbers.
[[nodiscard]] std::optional<std::int32_t> tryParseInteger(std::string_view text) noexcept;

// As tryParseInteger, but a failure throws ConversionError naming the text.
[[nodiscard]] std::int32_t parseInteger(std::string_view text);

} // namespace keyvane
