#pragma once

#include <string>
#include <string_view>

namespace keyvane {

// The core's file names are UTF-8, the system's wide calls take UTF-16, and its ANSI calls
// (used for "Keyvane.ini" and key names) the ANSI code page. Invalid input converts to
// U+FFFD; a character the ANSI code page lacks, to its best fit or "?".
[[nodiscard]] std::wstring wideFromUtf8(std::string_view text);
[[nodiscard]] std::string utf8FromWide(std::wstring_view text);
[[nodiscard]] std::wstring wideFromAnsi(std::string_view text);
[[nodiscard]] std::string ansiFromWide(std::wstring_view text);

} // namespace keyvane
