#include "cli/Assignment.h"

#include "cli/Commands.h"
#include "core/IniLines.h"

#include <charconv>

namespace keyvane::cli {
namespace {

std::vector<std::size_t> entriesLabelled(const BindingTable& table, std::string_view label)
{
    const std::string folded = foldIniName(trimIniBlanks(label));
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < table.entryCount(); ++i) {
        if (foldIniName(trimIniBlanks(table.entries()[i].label)) == folded) {
            found.push_back(i);
        }
    }
    return found;
}

} // namespace

std::string noKeyMessage(std::string_view text)
{
    return "\"" + std::string(text) +
           "\" is no key: give a key's name on a US keyboard (W, Space, Right Ctrl) or a value ($1F)";
}

Assignment parseAssignment(std::string_view text)
{
    std::size_t equals = text.rfind('=');
    if (equals == std::string_view::npos || equals == 0) {
        throw UsageError("\"" + std::string(text) + "\" is no LABEL=KEY");
    }
    std::string_view keyText = text.substr(equals + 1);
    if (keyText.empty() && text[equals - 1] == '=') {
        keyText = text.substr(equals);
        --equals;
    }
    const auto key = authoring::parseKeyArgument(trimIniBlanks(keyText));
    if (!key) {
        throw UsageError(noKeyMessage(keyText));
    }
    return {std::string(trimIniBlanks(text.substr(0, equals))), *key};
}

std::vector<Assignment> parseBindingSet(std::string_view text)
{
    std::vector<Assignment> assignments;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string_view line = trimIniBlanks(text.substr(start, end - start));
        start = end + 1;
        if (!line.empty() && line.front() != ';' && line.front() != '#') {
            assignments.push_back(parseAssignment(line));
        }
    }
    return assignments;
}

std::size_t entryNamed(const BindingTable& table, std::string_view name)
{
    const auto labelled = entriesLabelled(table, name);
    if (labelled.size() == 1) {
        return labelled.front();
    }
    if (labelled.size() > 1) {
        throw Refusal("\"" + std::string(name) + "\" is the label of entries " + std::to_string(labelled[0] + 1) +
                      " and " + std::to_string(labelled[1] + 1) + ": name the entry by its number");
    }
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error == std::errc() && end == name.data() + name.size() && number >= 1 && number <= table.entryCount()) {
        return number - 1;
    }
    throw Refusal("no entry is named \"" + std::string(name) + "\"");
}

std::string bindingSetNameOf(const BindingTable& table, std::size_t index)
{
    const std::string& label = table.entries()[index].label;
    const bool namesItAlone = !label.empty() && label.find('=') == std::string::npos && label.front() != ';' &&
                              label.front() != '#' && entriesLabelled(table, label).size() == 1;
    return namesItAlone ? label : std::to_string(index + 1);
}

} // namespace keyvane::cli
