#pragma once

#include <optional>
#include <string>

namespace keyvane::qt {

// Makes the folder of the configuration that `path` names the current one, so that the
// program works from there as if started there: `path` is a "Keyvane.ini" or the folder
// that holds one. When it is neither, or the folder cannot be entered, the current folder
// stays and the answer is one line for the standard error saying why.
[[nodiscard]] std::optional<std::string> workFromConfiguration(const std::string& path);

} // namespace keyvane::qt
