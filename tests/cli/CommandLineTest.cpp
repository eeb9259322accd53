// The command line as a whole: help, version, and the exit code 2 for a wrong one.
#include "cli/Commands.h"
#include "core/IniSchema.h"
#include "tests/cli/CliRun.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

using cli::ExitCode;

TEST(CommandLine, AnswersHelpAndRefusesWhatItCannotRun)
{
    struct Case {
        std::vector<std::string> arguments;
        ExitCode code;
        const char* out; // found in standard output
        const char* err; // found in standard error
    };
    const Case cases[] = {
        {{"--help"}, ExitCode::Success, "Usage: keyvane-cli [--ini PATH] COMMAND", ""},
        {{"find", "--help"}, ExitCode::Success, "Usage: keyvane-cli [--ini PATH] find [--same FILE] BASE", ""},
        {{"--ini", "x.ini", "set", "-h"}, ExitCode::Success, "set TARGET LABEL=KEY...", ""},
        {{"scan", "--help"}, ExitCode::Success, "Usage: keyvane-cli [--ini PATH] scan [--any-order] [--pick N]", ""},
        {{"--version"}, ExitCode::Success, "keyvane-cli 1.", ""},
        {{}, ExitCode::BadCommandLine, "", "no command given\nTry: keyvane-cli --help\n"},
        {{"fnd"}, ExitCode::BadCommandLine, "", "unknown command fnd"},
        {{"--verbose", "show"}, ExitCode::BadCommandLine, "", "unknown option --verbose"},
        {{"show", "--ini"}, ExitCode::BadCommandLine, "", "--ini needs a PATH\nTry: keyvane-cli show --help\n"},
        {{"check", "a", "b"}, ExitCode::BadCommandLine, "", "check takes at most one TARGET"},
        {{"learn"}, ExitCode::BadCommandLine, "", "learn takes one TARGET"},
        {{"show", "--help"},
         ExitCode::Success,
         "  --profile   print the binding set instead: one LABEL=KEY line per entry, which\n"
         "              `set TARGET --profile FILE` applies again.\n",
         ""},
        {{"find", "base.dat", "--same"}, ExitCode::BadCommandLine, "", "--same needs a FILE\nTry: keyvane-cli find"},
        {{"set", "game.dat", "--profile"},
         ExitCode::BadCommandLine,
         "",
         "--profile needs a FILE\nTry: keyvane-cli set"},
        {{"show", "--verbose", "game.dat"}, ExitCode::BadCommandLine, "", "unknown option --verbose"},
    };
    for (const Case& each : cases) {
        const auto outcome = testing::runCli(each.arguments);
        const std::string shown = ::testing::PrintToString(each.arguments);
        EXPECT_EQ(outcome.code, each.code) << shown;
        EXPECT_NE(outcome.out.find(each.out), std::string::npos) << shown << outcome.out;
        EXPECT_NE(outcome.err.find(each.err), std::string::npos) << shown << outcome.err;
        EXPECT_TRUE(outcome.code == ExitCode::Success ? outcome.err.empty() : outcome.out.empty()) << shown;
    }
}

TEST(CommandLine, HelpsWithEveryCommand)
{
    const std::string program = testing::runCli({"--help"}).out;
    for (const cli::Command* command : cli::AllCommands) {
        const std::string usage(command->usage);
        EXPECT_NE(program.find("  " + usage + "\n      " + std::string(command->summary) + "\n"), std::string::npos)
            << program;
        const auto outcome = testing::runCli({std::string(command->name), "--help"});
        EXPECT_EQ(outcome.code, ExitCode::Success) << command->name;
        EXPECT_TRUE(outcome.out.starts_with("Usage: keyvane-cli [--ini PATH] " + usage + "\n")) << outcome.out;
        for (const cli::CommandOption& option : command->options) {
            EXPECT_NE(outcome.out.find("  " + std::string(option.name)), std::string::npos) << outcome.out;
        }
    }
}

TEST(CommandLine, CheckHelpListsEveryKeyOfKeyvaneIni)
{
    const std::string help = testing::runCli({"check", "--help"}).out;
    for (const IniKey& key : IniKeys) {
        const std::string shown = std::string(key.name) + (key.scope == IniKeyScope::Entry          ? "N"
                                                           : key.scope == IniKeyScope::FileAndEntry ? "[N]"
                                                                                                    : "");
        const std::string fallback(key.fallback.value_or(key.required ? "(required)" : "(none)"));
        const std::size_t line = help.find("\n  " + shown + " ");
        ASSERT_NE(line, std::string::npos) << shown << "\n" << help;
        const std::string row = help.substr(line + 1, help.find('\n', line + 1) - line - 1);
        EXPECT_NE(row.find(" " + fallback + " "), std::string::npos) << row;
        EXPECT_NE(row.find(key.summary), std::string::npos) << row;
    }
}

TEST(CommandLine, CheckHelpListsEveryEncodingInItsWords)
{
    const std::string help = testing::runCli({"check", "--help"}).out;
    for (const EncodingFacts& encoding : EncodingTable) {
        const std::size_t line = help.find("\n  " + std::string(encoding.name) + " ");
        ASSERT_NE(line, std::string::npos) << encoding.name << "\n" << help;
        const std::string row = help.substr(line + 1, help.find('\n', line + 1) - line - 1);
        EXPECT_NE(row.find("  " + std::string(encoding.words)), std::string::npos) << row;
        EXPECT_EQ(row.find("at least " + std::to_string(encoding.smallestWidth) + " bytes") != std::string::npos,
                  encoding.smallestWidth > 1)
            << row;
        EXPECT_EQ(row.find("follow the keyboard layout") != std::string::npos, encoding.followsLayout) << row;
    }
}

} // namespace
} // namespace keyvane
