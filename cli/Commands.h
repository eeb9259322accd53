#pragma once

#include "cli/Cli.h"
#include "cli/Command.h"
#include "core/BindingTable.h"
#include "core/Configuration.h"

#include <array>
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

// The commands, each with the function that runs it in a file of its own, in the order the
// help lists them.
extern const Command ShowCommand;
extern const Command SetCommand;
extern const Command CheckCommand;
extern const Command FindCommand;
extern const Command LearnCommand;
extern const Command ScanCommand;
inline constexpr std::array AllCommands{&ShowCommand, &SetCommand,   &CheckCommand,
                                        &FindCommand, &LearnCommand, &ScanCommand};

// The configuration of the context: throws Refusal when "Keyvane.ini" is not there.
[[nodiscard]] Configuration loadConfiguration(const CommandContext& context);
// The bindings of TARGET, its keys named as on a US keyboard.
[[nodiscard]] BindingTable loadTable(const CommandContext& context, const std::string& target);

} // namespace keyvane::cli
