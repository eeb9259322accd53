#pragma once

#include <string>
#include <string_view>

namespace keyvane::testing {

// A text as Notepad saves it "Unicode": the mark FF FE (or the one given), then UTF-16
// little-endian.
[[nodiscard]] std::string utf16LittleEndian(std::u16string_view text, std::string_view mark = "\xFF\xFE");

// The mark FE FF, then UTF-16 big-endian.
[[nodiscard]] std::string utf16BigEndian(std::u16string_view text);

} // namespace keyvane::testing
