#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace keyvane {

// UTF-16 little-endian bytes (after the mark) as UTF-8. An unpaired surrogate becomes
// U+FFFD; an odd last byte is dropped.
[[nodiscard]] std::string utf8FromUtf16LittleEndian(std::string_view bytes);

// The length of the valid UTF-8 character that starts at `at`, or 0 when none does
// (a stray byte, an overlong form, a surrogate, a cut-off sequence).
[[nodiscard]] std::size_t utf8CharacterLength(std::string_view text, std::size_t at) noexcept;

// A text from "Keyvane.ini" in UTF-8, for a system whose texts are UTF-8: valid UTF-8
// stays as it is, and every other byte is read as Windows-1252, the ANSI code page of
// Western Windows, in which Windows-made files are written.
[[nodiscard]] std::string utf8FromIniText(std::string_view text);

} // namespace keyvane
