// `show` and `set` on a copy of the demo: the window's rules, applied from a command line.
#include "tests/cli/CliRun.h"
#include "tests/support/FakeFileSystem.h"

#include "core/platform/FileSystem.h"
#include "core/platform/ProfileReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <sstream>

namespace keyvane {
namespace {

using cli::ExitCode;
using testing::runCli;

class SetCommand : public ::testing::Test {
  protected:
    SetCommand()
    {
        const std::filesystem::path demo = std::filesystem::path(KEYVANE_EXAMPLES_DIR) / "demo";
        ini = folder.write("Keyvane.ini", testing::readWholeFile((demo / "Keyvane.ini").string()));
        original = testing::readWholeFile((demo / "controls.dat").string());
        target = folder.write("controls.dat", original);
    }

    testing::CliOutcome set(std::vector<std::string> assignments)
    {
        assignments.insert(assignments.begin(), {"--ini", ini, "set", target});
        return runCli(assignments);
    }

    [[nodiscard]] std::string byteAt(std::size_t offset) const
    {
        return testing::readWholeFile(target).substr(offset, 1);
    }

    testing::TempDir folder{"cli-set"};
    std::string ini;
    std::string original;
    std::string target;
};

TEST_F(SetCommand, TakesAKeyFromTheEntryThatHeldItAndWritesOnlyWhenNoEntryIsLeftWithout)
{
    // Jump (24, Space) takes W from Move forward (20), which is then left without a key.
    const auto refused = set({"Jump=W"});
    EXPECT_EQ(refused.code, ExitCode::Problems);
    EXPECT_NE(refused.err.find("\"Move forward\""), std::string::npos) << refused.err;
    EXPECT_EQ(testing::readWholeFile(target), original);

    // The same with Move forward given a key of its own: a swap, written whole.
    const auto swapped = set({"Jump=W", "move FORWARD=space"});
    EXPECT_EQ(swapped.code, ExitCode::Success) << swapped.err;
    EXPECT_EQ(byteAt(0x20), "\x39");
    EXPECT_EQ(byteAt(0x24), "\x11");
    EXPECT_NE(swapped.out.find("Jump: Space -> W"), std::string::npos) << swapped.out;
}

TEST_F(SetCommand, NamesEntriesByLabelOrNumberAndKeysByNameOrStoredValue)
{
    EXPECT_EQ(set({"5=$2C", "Fire=Right Alt", "7=Num Enter"}).code, ExitCode::Success);
    EXPECT_EQ(byteAt(0x24), "\x2C");
    EXPECT_EQ(byteAt(0x30), "\x9C"); // the later of two keys for one entry stays

    const struct {
        std::vector<std::string> assignments;
        ExitCode code;
    } wrong[] = {
        {{"Sprint=Z"}, ExitCode::Problems}, // no such label
        {{"11=Z"}, ExitCode::Problems},     // no such number
        {{"Jump=NoKey"}, ExitCode::BadCommandLine},
        {{"Jump"}, ExitCode::BadCommandLine},
        {{}, ExitCode::BadCommandLine},
        {{"Jump=$00"}, ExitCode::Problems}, // stands for no key
    };
    const std::string before = testing::readWholeFile(target);
    for (const auto& each : wrong) {
        EXPECT_EQ(set(each.assignments).code, each.code) << ::testing::PrintToString(each.assignments);
    }
    EXPECT_EQ(testing::readWholeFile(target), before);
}

TEST_F(SetCommand, RefusesALabelThatNamesTwoEntries)
{
    folder.write("Keyvane.ini", "[Settings]\nCount=2\nLbl1=Fire\nAdress1=20\nLbl2=fire\nAdress2=21\n");
    const auto outcome = set({"Fire=Z"});
    EXPECT_EQ(outcome.code, ExitCode::Problems);
    EXPECT_NE(outcome.err.find("entries 1 and 2"), std::string::npos) << outcome.err;
    EXPECT_EQ(set({"2=Z"}).code, ExitCode::Success);
    EXPECT_EQ(byteAt(0x21), "\x2C");
}

TEST_F(SetCommand, RefusesAKeyTheEntrysEncodingCannotStore)
{
    folder.write("Keyvane.ini", "[Settings]\nCount=1\nEncoding=Sdl1Key\nBytes=4\nLbl1=Jump\nAdress1=20\n");
    const auto outcome = set({"Jump=F16"});
    EXPECT_EQ(outcome.code, ExitCode::Problems);
    EXPECT_NE(outcome.err.find("F16"), std::string::npos) << outcome.err;
    EXPECT_EQ(testing::readWholeFile(target), original);
}

TEST_F(SetCommand, NamesTheKeyTheGameWillReadWhateverKeyWasGiven)
{
    // Virtual keys store either Ctrl as 11, which the game reads as Ctrl.
    folder.write("Keyvane.ini", "[Settings]\nCount=1\nEncoding=VirtualKey\nLbl1=Fire\nAdress1=30\n");
    const auto outcome = set({"Fire=Right Ctrl"});
    ASSERT_EQ(outcome.code, ExitCode::Success) << outcome.err;
    EXPECT_EQ(byteAt(0x30), "\x11");
    EXPECT_NE(outcome.out.find(" -> Ctrl\n"), std::string::npos) << outcome.out;
    const auto shown = runCli({"--ini", ini, "show", target});
    EXPECT_EQ(shown.out, "1\tFire\t$00000030\t11\tCtrl\n");
}

TEST_F(SetCommand, AppliesTheBindingSetThatShowPrinted)
{
    const auto shown = runCli({"--ini", ini, "show", "--profile", target});
    ASSERT_EQ(shown.code, ExitCode::Success);
    EXPECT_NE(shown.out.find("Fire=Right Ctrl\n"), std::string::npos) << shown.out;
    const std::string bindingSet = folder.write("keys.txt", "; saved\n" + shown.out);

    ASSERT_EQ(set({"Jump=Q", "Fire=Up", "Map=F1"}).code, ExitCode::Success);
    ASSERT_NE(testing::readWholeFile(target), original);
    const auto restored = set({"--profile", bindingSet});
    EXPECT_EQ(restored.code, ExitCode::Success) << restored.err;
    EXPECT_EQ(testing::readWholeFile(target), original);
}

TEST_F(SetCommand, ShowPrintsTheTableAsTheWindowShowsIt)
{
    const auto shown = runCli({"--ini", ini, "show", target});
    EXPECT_EQ(shown.code, ExitCode::Success);
    EXPECT_EQ(shown.out.substr(0, shown.out.find('\n', shown.out.find('\n') + 1) + 1),
              "1\tMove forward\t$00000020\t11\tW\n2\tMove back\t$00000021\t1F\tS\n");
    EXPECT_EQ(runCli({"--ini", folder.path().string() + "/none.ini", "show", target}).code, ExitCode::Problems);
    EXPECT_EQ(runCli({"--ini", ini, "show"}).code, ExitCode::BadCommandLine);
}

// The system's files, but another program (the game) saves its own key just before the
// write's open.
class GameSavesBeforeTheWrite final : public testing::OpenOnlyFileSystem {
  public:
    GameSavesBeforeTheWrite(std::string target, std::int64_t offset, char byte)
        : target_(std::move(target)), offset_(offset), byte_(byte)
    {
    }

    std::unique_ptr<OpenFile> openExclusive(const std::string& path, FileMode mode) override
    {
        if (mode != FileMode::Read) {
            systemFileSystem().openExclusive(target_, FileMode::ReadWrite)->writeAt(offset_, std::span(&byte_, 1));
        }
        return systemFileSystem().openExclusive(path, mode);
    }

  private:
    std::string target_;
    std::int64_t offset_;
    char byte_;
};

TEST_F(SetCommand, WritesNothingWhenAnotherProgramChangedTheFileBetweenItsReadAndItsWrite)
{
    GameSavesBeforeTheWrite game(target, 0x30, '\x13'); // Fire becomes R
    std::istringstream input;
    std::ostringstream out;
    std::ostringstream err;
    const auto code =
        cli::runCli({"--ini", ini, "set", target, "Jump=J"}, {input, out, err}, game, systemProfileReader());
    EXPECT_EQ(code, ExitCode::Problems);
    EXPECT_NE(err.str().find("nothing was written: another program changed"), std::string::npos) << err.str();
    std::string gameSaved = original;
    gameSaved[0x30] = '\x13';
    EXPECT_EQ(testing::readWholeFile(target), gameSaved);
}

} // namespace
} // namespace keyvane
