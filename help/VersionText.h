#pragma once

#include <string>
#include <string_view>

namespace keyvane::help {

// What a Keyvane program answers to --version: its name and version, the copyright line
// and the licence it is released under.
[[nodiscard]] std::string versionText(std::string_view programName);

} // namespace keyvane::help
