#pragma once

#include "cli/Command.h"

#include <span>
#include <string>

namespace keyvane::cli {

// What `keyvane-cli --help` prints: the program and its commands.
[[nodiscard]] std::string programHelp(std::span<const Command* const> commands);
// What `keyvane-cli COMMAND --help` prints.
[[nodiscard]] std::string commandHelp(const Command& command);
// The keys of "Keyvane.ini", for the help of a command that reads or writes it.
[[nodiscard]] std::string iniKeysHelp();

} // namespace keyvane::cli
