#include "ui/qt/CommandLine.h"

#include <vector>

namespace keyvane::qt {
namespace {

CommandLine refusal(const std::string& problem)
{
    return {CommandAction::Refuse, std::nullopt, false, "keyvane: " + problem + "; try \"keyvane --help\""};
}

bool isOption(std::string_view argument)
{
    // A lone "-" is no option: it is left to be a path, as other programs leave it.
    return argument.size() > 1 && argument.front() == '-';
}

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

} // namespace

CommandLine parseCommandLine(std::span<const std::string_view> arguments)
{
    std::vector<std::string_view> paths;
    bool optionsEnded = false;
    bool makeIni = false;
    for (const std::string_view argument : arguments) {
        if (optionsEnded || !isOption(argument)) {
            paths.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            return {CommandAction::ShowHelp, std::nullopt, false, {}};
        } else if (argument == "--version") {
            return {CommandAction::ShowVersion, std::nullopt, false, {}};
        } else if (argument == "--new") {
            makeIni = true;
        } else {
            return refusal("unknown option " + quoted(argument));
        }
    }
    if (paths.size() > 1) {
        std::string listed;
        for (const std::string_view path : paths) {
            listed += (listed.empty() ? "" : ", ") + quoted(path);
        }
        return refusal(std::string(makeIni ? "one FILE" : "one PATH") + " at most, but got " +
                       std::to_string(paths.size()) + ": " + listed);
    }
    if (paths.empty()) {
        return {CommandAction::Run, std::nullopt, makeIni, {}};
    }
    return {CommandAction::Run, std::string(paths.front()), makeIni, {}};
}

std::string helpText()
{
    return "Usage: keyvane [PATH]\n"
           "   or: keyvane --new [FILE]\n"
           "Changes the keys of a game whose controls are stored inside one of its files,\n"
           "as the game's Keyvane.ini describes.\n"
           "\n"
           "PATH is a Keyvane.ini or the folder that holds one; Keyvane works from that folder.\n"
           "Without PATH it works from the current folder; when that folder holds no\n"
           "Keyvane.ini, it offers to make one or to pick one.\n"
           "\n"
           "With --new, Keyvane opens the window \"Make a Keyvane.ini\" at once, with the\n"
           "game's FILE in it (its settings file, or its program); the Keyvane.ini it saves\n"
           "goes beside that file, and Keyvane then works from there.\n"
           "\n"
           "      --new      make a Keyvane.ini in the window\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the version and exit\n"
           "\n"
           "Exit status: 0 when Keyvane ends normally, 1 when an error stops it, 2 when the\n"
           "command line is wrong.\n"
           "More in the manual: man keyvane\n";
}

} // namespace keyvane::qt
