#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace keyvane {

// Bare upper-case hexadecimal digits, at least `width` of them: how "Keyvane.ini" writes
// an address or a stored value ("1F").
[[nodiscard]] std::string hexDigits(std::uint64_t value, int width = 1);

// How every message writes an offset in a file: "$0000001F", "$" and at least eight
// upper-case digits. An address of eight digits from 80000000 on, which "Keyvane.ini"
// reads as negative, is shown as written.
[[nodiscard]] std::string offsetText(std::int64_t offset);

// Bytes as a hex editor shows them: "52 00 00 00".
[[nodiscard]] std::string hexBytesText(std::string_view bytes);

} // namespace keyvane
