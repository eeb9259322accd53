#pragma once

#include "core/platform/FileSystem.h"
#include "core/platform/ProfileReader.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace keyvane::cli {

// 0: done; 1: the work was refused or found problems; 2: a wrong command line.
enum class ExitCode : int { Success = 0, Problems = 1, BadCommandLine = 2 };

struct Streams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// Runs one command line (without the program's name) against the given system.
[[nodiscard]] ExitCode runCli(const std::vector<std::string>& arguments, Streams streams, FileSystem& files,
                              const ProfileReader& profiles);

} // namespace keyvane::cli
