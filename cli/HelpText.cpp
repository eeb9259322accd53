#include "cli/HelpText.h"

#include "core/IniSchema.h"
#include "core/IniValueKinds.h"

#include <algorithm>

namespace keyvane::cli {
namespace {

// `text`'s lines, the first after `head` and the others set under it.
std::string hangingLines(const std::string& head, std::string_view text)
{
    std::string lines = head;
    const std::string indent(head.size(), ' ');
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines += (start == 0 ? "" : indent) + std::string(text.substr(start, end - start)) + "\n";
        start = end + 1;
    }
    return lines;
}

std::string optionHelp(const CommandOption& option)
{
    std::string head = "  " + std::string(option.name);
    if (!option.valueName.empty()) {
        head += " " + std::string(option.valueName);
    }
    return hangingLines(head + "   ", option.help);
}

std::string shownName(const IniKey& key)
{
    switch (key.scope) {
    case IniKeyScope::File:
        return std::string(key.name);
    case IniKeyScope::Entry:
        return std::string(key.name) + "N";
    case IniKeyScope::FileAndEntry:
        return std::string(key.name) + "[N]";
    }
    return {};
}

std::string_view shownDefault(const IniKey& key)
{
    return key.fallback.value_or(key.required ? "(required)" : "(none)");
}

std::string padded(std::string text, std::size_t width)
{
    text.resize(std::max(text.size(), width), ' ');
    return text;
}

// What an encoding asks beyond its words: the width it needs, the layout it follows.
std::string encodingNotes(const EncodingFacts& encoding)
{
    std::string notes;
    if (encoding.smallestWidth > 1) {
        notes = "at least " + std::to_string(encoding.smallestWidth) + " bytes";
    }
    if (encoding.followsLayout) {
        notes += (notes.empty() ? "" : "; ") + std::string("character keys follow the keyboard layout");
    }
    return notes.empty() ? notes : " (" + notes + ")";
}

std::string encodingsHelp()
{
    std::size_t nameWidth = 0;
    for (const EncodingFacts& encoding : EncodingTable) {
        nameWidth = std::max(nameWidth, encoding.name.size());
    }
    std::string text = "The encodings, as Encoding names them (in any case):\n";
    for (const EncodingFacts& encoding : EncodingTable) {
        text += "  " + padded(std::string(encoding.name), nameWidth) + "  " + std::string(encoding.words) +
                encodingNotes(encoding) + "\n";
    }
    return text;
}

} // namespace

std::string programHelp(std::span<const Command* const> commands)
{
    std::string text = "Usage: keyvane-cli [--ini PATH] COMMAND [ARGUMENTS]\n"
                       "The command-line companion of Keyvane: reads Keyvane.ini as the window programs do\n"
                       "(from the current folder, or PATH) and works on the game's file TARGET.\n\nCommands:\n";
    for (const Command* command : commands) {
        text += "  " + std::string(command->usage) + "\n      " + std::string(command->summary) + "\n";
    }
    text += "\nOptions:\n"
            "  --ini PATH   read (or for learn, write) this Keyvane.ini\n"
            "  --help       this text; COMMAND --help says all about one command\n"
            "  --version    the version and the licence\n"
            "\nExit codes: 0 done, 1 refused or problems found, 2 a wrong command line.\n";
    return text;
}

std::string commandHelp(const Command& command)
{
    std::string text = "Usage: keyvane-cli [--ini PATH] " + std::string(command.usage) + "\n" +
                       std::string(command.summary) + ".\n\n" + std::string(command.details);
    for (const CommandOption& option : command.options) {
        text += optionHelp(option);
    }
    if (command.moreHelp != nullptr) {
        text += "\n" + command.moreHelp();
    }
    return text;
}

std::string iniKeysHelp()
{
    std::size_t nameWidth = 0;
    std::size_t fallbackWidth = 0;
    for (const IniKey& key : IniKeys) {
        nameWidth = std::max(nameWidth, shownName(key).size());
        fallbackWidth = std::max(fallbackWidth, shownDefault(key).size());
    }
    std::string text = "The keys of Keyvane.ini, all in [Settings]. N is an entry's number, from 1 (Lbl1);\n"
                       "Key[N] is one key for every entry, which an entry's own KeyN overrides (Bytes3):\n";
    text += "  " + padded("Key", nameWidth) + "  " + padded("Default", fallbackWidth) + "  Value\n";
    for (const IniKey& key : IniKeys) {
        text += "  " + padded(shownName(key), nameWidth) + "  " +
                padded(std::string(shownDefault(key)), fallbackWidth) + "  " + kindWords(key.kind) + ": " +
                std::string(key.summary) + "\n";
    }
    return text + "\n" + encodingsHelp();
}

} // namespace keyvane::cli
