#include "cli/Cli.h"

#include "cli/Commands.h"
#include "cli/HelpText.h"
#include "core/Errors.h"
#include "core/UsKeyboardLayout.h"
#include "core/platform/Paths.h"
#include "help/VersionText.h"

#include <algorithm>
#include <ostream>

namespace keyvane::cli {
namespace {

const Command* commandNamed(std::string_view name)
{
    const auto found = std::ranges::find(AllCommands, name, &Command::name);
    return found == AllCommands.end() ? nullptr : *found;
}

} // namespace

Configuration loadConfiguration(const CommandContext& context)
{
    if (!isExistingFile(context.iniPath)) {
        throw Refusal("\"" + shownFileName(context.iniPath) +
                      "\" was not found: run keyvane-cli in the game's folder, or give --ini PATH.");
    }
    return Configuration(context.profiles, fullPathOf(context.iniPath));
}

BindingTable loadTable(const CommandContext& context, const std::string& target)
{
    const Configuration configuration = loadConfiguration(context);
    BindingTable table(context.files, usKeyboardLayout());
    table.load(configuration, target);
    return table;
}

ExitCode runCli(const std::vector<std::string>& arguments, Streams streams, FileSystem& files,
                const ProfileReader& profiles)
{
    std::string iniPath(IniFileName);
    std::vector<std::string> rest;
    const Command* command = nullptr;
    try {
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const std::string& argument = arguments[i];
            if (argument == "--ini") {
                if (++i == arguments.size()) {
                    throw UsageError("--ini needs a PATH");
                }
                iniPath = arguments[i];
            } else if (argument.starts_with("--ini=")) {
                iniPath = argument.substr(6);
            } else if (command == nullptr && (argument == "--help" || argument == "-h")) {
                streams.out << programHelp(AllCommands);
                return ExitCode::Success;
            } else if (command == nullptr && argument == "--version") {
                streams.out << help::versionText("keyvane-cli");
                return ExitCode::Success;
            } else if (command == nullptr) {
                command = commandNamed(argument);
                if (command == nullptr) {
                    throw UsageError(argument.starts_with("-") ? "unknown option " + argument
                                                               : "unknown command " + argument);
                }
            } else {
                rest.push_back(argument);
            }
        }
        if (command == nullptr) {
            throw UsageError("no command given");
        }
        if (std::ranges::find(rest, "--help") != rest.end() || std::ranges::find(rest, "-h") != rest.end()) {
            streams.out << commandHelp(*command);
            return ExitCode::Success;
        }
        const CommandContext context{iniPath, streams, files, profiles};
        return command->run(context, CommandArguments(command->options, rest));
    } catch (const UsageError& error) {
        streams.err << "keyvane-cli: " << error.what() << "\nTry: keyvane-cli "
                    << (command == nullptr ? "" : std::string(command->name) + " ") << "--help\n";
        return ExitCode::BadCommandLine;
    } catch (const Refusal& refusal) {
        streams.err << "keyvane-cli: " << refusal.what() << "\n";
        return ExitCode::Problems;
    } catch (const KeyvaneError& error) {
        streams.err << "keyvane-cli: " << error.what() << "\n";
        return ExitCode::Problems;
    } catch (const std::exception& error) {
        // A fault of keyvane-cli's own, said in words rather than ended in terminate.
        streams.err << "keyvane-cli: " << errorClassName(error) << ": " << error.what() << "\n";
        return ExitCode::Problems;
    }
}

} // namespace keyvane::cli
