#pragma once

#include <string>
#include <string_view>

namespace keyvane::help {

// What the help dialog's links hand to the shell. The e-mail link keeps its "MailTo:"
// form. The web address is shown without a scheme, but opened as an explicit https://
// address: a bare "example.org/..." would let the shell resolve it as a path relative to
// the current directory, which is the game's folder.
[[nodiscard]] std::string mailLink(std::string_view address);
[[nodiscard]] std::string webLink(std::string_view webAddress);

} // namespace keyvane::help
