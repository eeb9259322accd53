#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace keyvane::qt {

// Exit codes beyond 0 (a normal end, a cancelled dialog included) and 1 (an error that
// stops the program, or no display).
inline constexpr int CommandLineErrorExitCode = 2;

enum class CommandAction { Run, ShowHelp, ShowVersion, Refuse };

// What the Linux program is asked for by `keyvane [PATH]` or `keyvane --new [FILE]`.
struct CommandLine {
    CommandAction action = CommandAction::Run;
    // Run: the Keyvane.ini, or the folder holding one, given as PATH; with makeIni, the
    // game's file given as FILE.
    std::optional<std::string> path;
    // Run: the window "Make a Keyvane.ini" first.
    bool makeIni = false;
    // Refuse: one line for the standard error, naming the program.
    std::string error;
};

// The arguments after the program's name, taken as getopt takes them: the options in
// their order, the first of "--help", "--version" or an unknown one deciding, before the
// PATHs are counted; "--" ends the options, so a PATH may start with "-".
[[nodiscard]] CommandLine parseCommandLine(std::span<const std::string_view> arguments);

[[nodiscard]] std::string helpText();

} // namespace keyvane::qt
