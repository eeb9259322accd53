#pragma once

#include "cli/Cli.h"
#include "core/BindingTable.h"
#include "core/Configuration.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace keyvane::cli {

// What every command works with: the "Keyvane.ini" to read and the system.
struct CommandContext {
    std::string iniPath; // as the user gave it, for messages
    Streams io;
    FileSystem& files;
    const ProfileReader& profiles;
};

// A command line that cannot be run as it is: exit code 2.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Work refused, with the reason already said: exit code 1.
class Refusal : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Each command takes the arguments after its name.
ExitCode runShow(const CommandContext& context, const std::vector<std::string>& arguments);
ExitCode runSet(const CommandContext& context, const std::vector<std::string>& arguments);
ExitCode runCheck(const CommandContext& context, const std::vector<std::string>& arguments);
ExitCode runFind(const CommandContext& context, const std::vector<std::string>& arguments);
ExitCode runLearn(const CommandContext& context, const std::vector<std::string>& arguments);

// The configuration of the context: throws Refusal when "Keyvane.ini" is not there.
[[nodiscard]] Configuration loadConfiguration(const CommandContext& context);
// The bindings of TARGET, its keys named as on a US keyboard.
[[nodiscard]] BindingTable loadTable(const CommandContext& context, const std::string& target);

} // namespace keyvane::cli
