#pragma once

#include "cli/Cli.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace keyvane::cli {

struct CommandContext;

// An option of one command.
struct CommandOption {
    std::string_view name;      // "--same"
    std::string_view valueName; // "FILE"; empty for an option without a value
    std::string_view help;      // for the command's help; its second and later lines are set under its first
};

// What follows a command's name, with the command's own options picked out. A word that
// names none of them is an operand, whatever it starts with: each command says which of
// those it refuses.
class CommandArguments {
  public:
    // Throws UsageError for an option without its value.
    CommandArguments(std::span<const CommandOption> options, std::span<const std::string> words);

    // An operand, or one of the options with its value, in the order given.
    struct Item {
        const CommandOption* option = nullptr; // nothing for an operand
        std::string text;                      // the operand, or the option's value
        [[nodiscard]] bool is(const CommandOption& given) const
        {
            return option != nullptr && option->name == given.name;
        }
    };
    [[nodiscard]] const std::vector<Item>& items() const noexcept { return items_; }
    [[nodiscard]] std::vector<std::string> operands() const;
    [[nodiscard]] bool has(const CommandOption& option) const;
    // The value given last for the option.
    [[nodiscard]] std::optional<std::string> valueOf(const CommandOption& option) const;

  private:
    std::vector<Item> items_;
};

// Throws UsageError naming the first operand that looks like an option ("-x"; "-" alone does not).
void refuseOptions(const std::vector<std::string>& operands);

// A command of keyvane-cli, said once: the command line finds it by its name, runs it, and
// makes its help from it.
struct Command {
    std::string_view name;
    std::string_view usage;   // after "keyvane-cli [--ini PATH] "
    std::string_view summary; // one line, without a full stop
    std::string_view details; // the help's paragraph, each line ended
    std::span<const CommandOption> options;
    ExitCode (*run)(const CommandContext& context, const CommandArguments& arguments) = nullptr;
    // More help after the options, made when it is asked for; nothing for none.
    std::string (*moreHelp)() = nullptr;
};

} // namespace keyvane::cli
