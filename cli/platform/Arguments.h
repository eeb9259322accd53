#pragma once

#include <string>
#include <vector>

namespace keyvane::cli {

// The program's arguments after its name, in the encoding the core keeps file names in.
[[nodiscard]] std::vector<std::string> commandLineArguments(int argc, char** argv);

} // namespace keyvane::cli
