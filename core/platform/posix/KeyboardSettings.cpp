#include "core/platform/posix/KeyboardSettings.h"

#include "core/platform/posix/TextFile.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace keyvane {
namespace {

constexpr std::string_view Blanks = " \t\r";

std::optional<XkbRuleNames> ifLayoutNamed(XkbRuleNames names)
{
    if (names.layout.empty()) {
        return std::nullopt;
    }
    return names;
}

std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// A shell assignment's value: quoted with " or ', or bare up to a blank or a comment.
std::string shellValue(std::string_view value)
{
    if (!value.empty() && (value.front() == '"' || value.front() == '\'')) {
        const std::size_t close = value.find(value.front(), 1);
        return std::string(value.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    }
    return std::string(value.substr(0, value.find_first_of(" \t#")));
}

// The words of a configuration line, each bare or in double quotes; a comment ends it.
std::vector<std::string> wordsOf(std::string_view line)
{
    std::vector<std::string> words;
    while (true) {
        line = trimmed(line);
        if (line.empty() || line.front() == '#') {
            return words;
        }
        if (line.front() == '"') {
            const std::size_t close = line.find('"', 1);
            words.emplace_back(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
            line.remove_prefix(close == std::string_view::npos ? line.size() : close + 1);
        } else {
            const std::size_t end = std::min(line.find_first_of(" \t\""), line.size());
            words.emplace_back(line.substr(0, end));
            line.remove_prefix(end);
        }
    }
}

// The X server compares option names without case, blanks or underscores.
std::string optionKey(std::string_view name)
{
    std::string key;
    for (const char c : name) {
        if (c != ' ' && c != '_') {
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return key;
}

} // namespace

std::optional<XkbRuleNames> ruleNamesOfDefaultKeyboard(std::string_view text)
{
    XkbRuleNames names;
    for (const std::string_view line : linesOf(text)) {
        const std::string_view assignment = trimmed(line);
        const std::size_t equals = assignment.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view name = assignment.substr(0, equals);
        std::string value = shellValue(assignment.substr(equals + 1));
        if (name == "XKBMODEL") {
            names.model = std::move(value);
        } else if (name == "XKBLAYOUT") {
            names.layout = std::move(value);
        } else if (name == "XKBVARIANT") {
            names.variant = std::move(value);
        } else if (name == "XKBOPTIONS") {
            names.options = std::move(value);
        }
    }
    return ifLayoutNamed(std::move(names));
}

std::optional<XkbRuleNames> ruleNamesOfXorgConfiguration(std::string_view text)
{
    XkbRuleNames names;
    for (const std::string_view line : linesOf(text)) {
        const std::vector<std::string> words = wordsOf(line);
        if (words.size() < 3 || optionKey(words[0]) != "option") {
            continue;
        }
        const std::string option = optionKey(words[1]);
        if (option == "xkbrules") {
            names.rules = words[2];
        } else if (option == "xkbmodel") {
            names.model = words[2];
        } else if (option == "xkblayout") {
            names.layout = words[2];
        } else if (option == "xkbvariant") {
            names.variant = words[2];
        } else if (option == "xkboptions") {
            names.options = words[2];
        }
    }
    return ifLayoutNamed(std::move(names));
}

std::optional<XkbRuleNames> ruleNamesOfEnvironment(const std::function<const char*(const char*)>& variable)
{
    const auto value = [&](const char* name) {
        const char* text = variable(name);
        return std::string(text != nullptr ? text : "");
    };
    return ifLayoutNamed({value("XKB_DEFAULT_RULES"), value("XKB_DEFAULT_MODEL"), value("XKB_DEFAULT_LAYOUT"),
                          value("XKB_DEFAULT_VARIANT"), value("XKB_DEFAULT_OPTIONS")});
}

std::optional<XkbRuleNames> systemKeyboardSettings()
{
    if (auto names = ruleNamesOfEnvironment([](const char* name) { return std::getenv(name); })) {
        return names;
    }
    if (auto names = ruleNamesOfDefaultKeyboard(readTextFile("/etc/default/keyboard"))) {
        return names;
    }
    return ruleNamesOfXorgConfiguration(readTextFile("/etc/X11/xorg.conf.d/00-keyboard.conf"));
}

} // namespace keyvane
