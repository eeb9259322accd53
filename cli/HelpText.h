#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace keyvane::cli {

// What `keyvane-cli --help` prints.
[[nodiscard]] std::string programHelp();
// What `keyvane-cli COMMAND --help` prints; nothing for an unknown command.
[[nodiscard]] std::optional<std::string> commandHelp(std::string_view command);

} // namespace keyvane::cli
