#include "cli/HelpText.h"

#include <array>

namespace keyvane::cli {
namespace {

struct CommandText {
    std::string_view name;
    std::string_view synopsis;
    std::string_view summary;
    std::string_view details;
};

constexpr std::array Commands{
    CommandText{"show", "show [--profile] TARGET", "print the bindings of TARGET as the window shows them",
                "Prints one line per entry, its fields separated by tabs: number, label, offset, stored\n"
                "bytes (hexadecimal, lowest first) and key (empty for an entry with no key).\n"
                "  --profile   print the binding set instead: one LABEL=KEY line per entry, which\n"
                "              `set TARGET --profile FILE` applies again.\n"},
    CommandText{"set", "set TARGET LABEL=KEY... | set TARGET --profile FILE",
                "give entries new keys and write TARGET, all or nothing",
                "Applies each LABEL=KEY in turn as the window applies a key press: a key given to one\n"
                "entry is taken from any other entry that held it. Nothing is written while an entry\n"
                "is left without a key (they are named), nor when a key cannot be stored for an entry.\n"
                "LABEL is an entry's label (any case) or its number; KEY a key's name on a US\n"
                "keyboard (any case: W, Space, \"Right Ctrl\", Num 8, F1) or a stored value ($1F, 0x1F).\n"
                "  --profile FILE   take the LABEL=KEY lines of FILE (as `show --profile` prints them;\n"
                "                   blank lines and lines starting with ; or # are skipped).\n"},
    CommandText{"check", "check [TARGET]", "find what is wrong in Keyvane.ini, and against TARGET",
                "Prints one line per finding, as Keyvane.ini:LINE: message. Without TARGET it checks\n"
                "the file alone: Count, the keys of every entry, misspelt and numbered keys beyond\n"
                "Count, addresses, encodings and widths, FilterName. With TARGET also: entries outside\n"
                "the file, entries that overlap, values that stand for no key, entries that hold the\n"
                "same key. Exits 1 when anything was found.\n"},
    CommandText{"find", "find [--same FILE] BASE FILE[=KEY]...",
                "draft a Keyvane.ini from saves of the game's settings",
                "BASE is the game's settings file as saved; each FILE a copy saved after changing one\n"
                "action's key in the game (jump.dat=J: the key given was J). Finds the places where\n"
                "BASE holds a key and FILE holds KEY (any key, where none is given), in every encoding\n"
                "and width Keyvane knows, and prints a draft Keyvane.ini: one entry per FILE, labelled\n"
                "with its name without extension, a ; comment above it with the evidence. A FILE with\n"
                "no candidate or several gets a comment listing them instead, and the exit code is 1.\n"
                "Bytes that changed in every FILE and hold no key (a counter, a checksum) are named on\n"
                "standard error: Keyvane does not update checksums.\n"
                "  --same FILE   the settings saved twice with no change: bytes that differ between\n"
                "                BASE and FILE are never candidates.\n"},
    CommandText{"learn", "learn TARGET", "find the entries one save at a time, with the game open",
                "Keeps a copy of TARGET, then asks you to change one key in the game and save. Press\n"
                "Enter after each save: it shows the candidates, asks which action it was and which key\n"
                "you set (Enter takes the first candidate). Type `end` instead of saving to finish: the\n"
                "draft goes to Keyvane.ini (or --ini PATH), asking before it replaces one.\n"},
};

const CommandText* commandNamed(std::string_view name)
{
    for (const CommandText& command : Commands) {
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}

} // namespace

std::string programHelp()
{
    std::string text = "Usage: keyvane-cli [--ini PATH] COMMAND [ARGUMENTS]\n"
                       "The command-line companion of Keyvane: reads Keyvane.ini as the window programs do\n"
                       "(from the current folder, or PATH) and works on the game's file TARGET.\n\nCommands:\n";
    for (const CommandText& command : Commands) {
        text += "  " + std::string(command.synopsis) + "\n      " + std::string(command.summary) + "\n";
    }
    text += "\nOptions:\n"
            "  --ini PATH   read (or for learn, write) this Keyvane.ini\n"
            "  --help       this text; COMMAND --help says all about one command\n"
            "  --version    the version and the licence\n"
            "\nExit codes: 0 done, 1 refused or problems found, 2 a wrong command line.\n";
    return text;
}

std::optional<std::string> commandHelp(std::string_view command)
{
    const CommandText* found = commandNamed(command);
    if (found == nullptr) {
        return std::nullopt;
    }
    return "Usage: keyvane-cli [--ini PATH] " + std::string(found->synopsis) + "\n" + std::string(found->summary) +
           ".\n\n" + std::string(found->details);
}

} // namespace keyvane::cli
