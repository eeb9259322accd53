#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace keyvane::win32 {

// The caption of the fatal-error box.
inline constexpr std::string_view FatalErrorCaption = "Application Error";

// The text of the fatal-error box, as the platform lays it out: the error's class, the
// module and the code address (relative to the module's base), then the message with a
// "." appended when its last character sorts above ".".
[[nodiscard]] std::string fatalErrorText(std::string_view className, std::string_view moduleName,
                                         std::uint32_t codeAddress, std::string_view message);

// The class an error shows in the fatal-error box: a Keyvane error's kindName(), the
// type's own name for any other.
[[nodiscard]] std::string errorClassName(const std::exception& error);

} // namespace keyvane::win32
