// `set` and `show` with the options some games' files need: a taken key that leaves its
// entry unbound, a block of entries that moves with a count, and a file whose entries hold
// values that stand for no key.
#include "tests/cli/CliRun.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

using cli::ExitCode;
using testing::runCli;

class SetOptions : public ::testing::Test {
  protected:
    void write(const std::string& settings, const std::string& file)
    {
        ini = folder.write("Keyvane.ini", "[Settings]\n" + settings);
        original = file;
        target = folder.write("game.dat", file);
    }

    testing::CliOutcome run(std::vector<std::string> arguments)
    {
        for (std::string& argument : arguments) {
            if (argument == "TARGET") {
                argument = target;
            }
        }
        arguments.insert(arguments.begin(), {"--ini", ini});
        return runCli(arguments);
    }

    [[nodiscard]] std::string written() const { return testing::readWholeFile(target); }

    testing::TempDir folder{"cli-set-options"};
    std::string ini;
    std::string original;
    std::string target;
};

TEST_F(SetOptions, WritesNothingIntoAFileThatDoesNotFitItsIniUnlessForced)
{
    // Turn holds 80, which stands for no key; Left holds the unbound 00.
    const std::string settings = "Count=3\nLbl1=Forward\nAdress1=0\nLbl2=Turn\nAdress2=1\nLbl3=Left\nAdress3=2\n";
    const std::string file("\x11\x80\x00", 3);
    struct Case {
        std::vector<std::string> arguments;
        ExitCode code;
        std::string written;
    };
    const Case cases[] = {
        {{"set", "TARGET", "Forward=Up"}, ExitCode::Problems, file},
        {{"set", "--force", "TARGET", "Forward=Up"}, ExitCode::Success, std::string("\xC8\x80\x00", 3)},
        {{"set", "TARGET", "Forward=Up", "--force"}, ExitCode::Success, std::string("\xC8\x80\x00", 3)},
        {{"set", "TARGET", "Turn=Up"}, ExitCode::Success, std::string("\x11\xC8\x00", 3)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(::testing::PrintToString(each.arguments));
        write(settings, file);
        const auto outcome = run(each.arguments);
        EXPECT_EQ(outcome.code, each.code) << outcome.err;
        EXPECT_EQ(written(), each.written);
        if (each.code == ExitCode::Problems) {
            EXPECT_NE(outcome.err.find("nothing was written"), std::string::npos) << outcome.err;
            EXPECT_NE(outcome.err.find("entry 2 (\"Turn\") at $00000001: unknown value 80"), std::string::npos)
                << outcome.err;
            EXPECT_EQ(outcome.err.find("\"Left\""), std::string::npos) << "Left is unbound\n" << outcome.err;
            EXPECT_NE(outcome.err.find("--force"), std::string::npos) << outcome.err;
        }
    }
}

TEST_F(SetOptions, ATakenKeyLeavesItsEntryUnboundAndWritten)
{
    write("Count=2\nTaken=Unbind\nUnbound=FF\nLbl1=Fire\nAdress1=0\nLbl2=Jump\nAdress2=1\n", "\x1D\x39");
    const auto outcome = run({"set", "TARGET", "Fire=Space"});
    EXPECT_EQ(outcome.code, ExitCode::Success) << outcome.err;
    EXPECT_EQ(written(), "\x39\xFF");
    EXPECT_NE(outcome.out.find("Fire: Ctrl -> Space\n"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("Jump: Space -> unbound\n"), std::string::npos) << outcome.out;
}

TEST_F(SetOptions, ShowAndSetPlaceAMovingBlockByTheCountInTheFile)
{
    // Two 3-byte records counted at offset 1, then the keys W and S.
    const std::string settings = "Count=2\nBlockStart=4\nBlockCountAt=1\nBlockCountBytes=2\nBlockRecordSize=3\n"
                                 "Lbl1=Forward\nAdress1=0\nLbl2=Back\nAdress2=1\n";
    write(settings, std::string("\x00\x02\x00\x00"
                                "\xEE\xEE\xEE\xEE\xEE\xEE"
                                "\x11\x1F",
                                12));
    const auto shown = run({"show", "TARGET"});
    EXPECT_EQ(shown.out, "1\tForward\t$0000000A\t11\tW\n2\tBack\t$0000000B\t1F\tS\n");

    const auto set = run({"set", "TARGET", "Back=D"});
    EXPECT_EQ(set.code, ExitCode::Success) << set.err;
    EXPECT_EQ(written(), std::string("\x00\x02\x00\x00"
                                     "\xEE\xEE\xEE\xEE\xEE\xEE"
                                     "\x11\x20",
                                     12));
}

} // namespace
} // namespace keyvane
