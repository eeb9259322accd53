// The command line as a whole: help, version, and the exit code 2 for a wrong one.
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
        {{"--version"}, ExitCode::Success, "keyvane-cli 1.", ""},
        {{}, ExitCode::BadCommandLine, "", "no command given\nTry: keyvane-cli --help\n"},
        {{"fnd"}, ExitCode::BadCommandLine, "", "unknown command fnd"},
        {{"--verbose", "show"}, ExitCode::BadCommandLine, "", "unknown option --verbose"},
        {{"show", "--ini"}, ExitCode::BadCommandLine, "", "--ini needs a PATH\nTry: keyvane-cli show --help\n"},
        {{"check", "a", "b"}, ExitCode::BadCommandLine, "", "check takes at most one TARGET"},
        {{"learn"}, ExitCode::BadCommandLine, "", "learn takes one TARGET"},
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

} // namespace
} // namespace keyvane
