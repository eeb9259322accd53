#include "cli/Command.h"

#include "cli/Commands.h"

#include <algorithm>

namespace keyvane::cli {

CommandArguments::CommandArguments(std::span<const CommandOption> options, std::span<const std::string> words)
{
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto option =
            std::ranges::find_if(options, [&](const CommandOption& each) { return each.name == words[i]; });
        if (option == options.end()) {
            items_.push_back({nullptr, words[i]});
        } else if (option->valueName.empty()) {
            items_.push_back({&*option, {}});
        } else if (++i == words.size()) {
            throw UsageError(std::string(option->name) + " needs a " + std::string(option->valueName));
        } else {
            items_.push_back({&*option, words[i]});
        }
    }
}

std::vector<std::string> CommandArguments::operands() const
{
    std::vector<std::string> operands;
    for (const Item& item : items_) {
        if (item.option == nullptr) {
            operands.push_back(item.text);
        }
    }
    return operands;
}

bool CommandArguments::has(const CommandOption& option) const
{
    return std::ranges::any_of(items_, [&](const Item& item) { return item.is(option); });
}

std::optional<std::string> CommandArguments::valueOf(const CommandOption& option) const
{
    const auto given = std::find_if(items_.rbegin(), items_.rend(), [&](const Item& item) { return item.is(option); });
    return given == items_.rend() ? std::nullopt : std::optional(given->text);
}

void refuseOptions(const std::vector<std::string>& operands)
{
    for (const std::string& operand : operands) {
        if (operand.starts_with("-") && operand.size() > 1) {
            throw UsageError("unknown option " + operand);
        }
    }
}

} // namespace keyvane::cli
