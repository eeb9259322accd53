// `learn` driven through standard input while the test saves the target as a game would.
#include "tests/cli/CliRun.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

using cli::ExitCode;
using Step = testing::ScriptedInput::Step;

TEST(LearnCommand, LearnsOneEntryPerSaveAndWritesTheDraft)
{
    testing::TempDir folder{"cli-learn"};
    // A save counter whose values stand for no named key, then W S A D Space.
    std::string settings("\x88\x11\x1F\x1E\x20\x39", 6);
    const std::string target = folder.write("game.dat", settings);
    const std::string ini = (folder.path() / "Keyvane.ini").string();
    const auto save = [&](std::size_t offset, char key) {
        return [&, offset, key] {
            ++settings[0];
            settings[offset] = key;
            folder.write("game.dat", settings);
        };
    };

    testing::ScriptedInput script({
        {save(5, '\x24'), ""}, // Space -> J
        {{}, "Jump"},
        {{}, ""},              // take the first candidate
        {save(1, '\x1F'), ""}, // W -> S
        {{}, "Forward"},
        {{}, "s"},
        {{}, ""},              // pressed before the game saved
        {save(4, '\x20'), ""}, // saved with no key changed: D stays D
        {{}, "end"},
    });
    std::istream input(&script);
    const auto outcome = testing::runCli({"--ini", ini, "learn", target}, input);
    EXPECT_EQ(outcome.code, ExitCode::Success) << outcome.out << outcome.err;
    EXPECT_NE(outcome.out.find("Jump: offset $00000005, byte 39 -> 24: Space -> J"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("No key changed since the last save."), std::string::npos) << outcome.out;

    const std::string draft = testing::readWholeFile(ini);
    EXPECT_NE(draft.find("Count=2\n"), std::string::npos) << draft;
    EXPECT_NE(draft.find("Lbl1=Jump\nAdress1=5\n"), std::string::npos) << draft;
    EXPECT_NE(draft.find("Lbl2=Forward\nAdress2=1\n"), std::string::npos) << draft;
}

TEST(LearnCommand, DraftsEveryKeyStoredOneWayAndNamesAKeyTakenFromAnEntry)
{
    testing::TempDir folder{"cli-learn"};
    // A save counter, then W J Ctrl and an empty slot.
    std::string settings("\x88\x11\x24\x1D\xFF", 5);
    const std::string target = folder.write("game.dat", settings);
    const std::string ini = (folder.path() / "Keyvane.ini").string();
    const auto save = [&](std::vector<std::pair<std::size_t, char>> changes) {
        return [&, changes] {
            ++settings[0];
            for (const auto& [offset, key] : changes) {
                settings[offset] = key;
            }
            folder.write("game.dat", settings);
        };
    };

    testing::ScriptedInput script({
        {save({{2, '\x25'}}), ""}, // J -> K
        {{}, "Jump"},
        {{}, ""},
        {save({{3, '\x48'}}), ""}, // Ctrl -> Up, as a game that drops the E0 prefix stores it
        {{}, "Fire"},
        {{}, "Up"},
        {save({{4, '\x2A'}}), ""}, // the empty slot given Shift
        {{}, "Bank"},
        {{}, ""},
        {save({{1, '\x25'}, {2, '\xFF'}}), ""}, // K taken from Jump for Forward
        {{}, "Forward"},
        {{}, ""},
        {{}, "end"},
    });
    std::istream input(&script);
    const auto outcome = testing::runCli({"--ini", ini, "learn", target}, input);
    EXPECT_EQ(outcome.code, ExitCode::Success) << outcome.out << outcome.err;
    // The counter is one, the slot given a key and the one taken from are not.
    for (const char* slot : {"$00000002", "$00000004"}) {
        EXPECT_EQ(outcome.err.find(slot), std::string::npos) << outcome.err;
    }

    const std::string draft = testing::readWholeFile(ini);
    for (const char* part :
         {"\nEncoding=PlainScanCode\n", "\nUnbound=FF\n", "; Fire: Up stored as 48: PlainScanCode\n",
          "cleared by this save: offset $00000002, byte 25 -> FF (PlainScanCode): K -> no key, taken from Jump\n",
          "Lbl3=Bank\nAdress3=4\n", "Lbl4=Forward\nAdress4=1\n"}) {
        EXPECT_NE(draft.find(part), std::string::npos) << part << "\n" << draft;
    }
    EXPECT_EQ(draft.find("Encoding1"), std::string::npos) << draft;
}

TEST(LearnCommand, AsksWhichPlaceWhereSeveralHoldTheKeySet)
{
    testing::TempDir folder{"cli-learn"};
    const std::string target = folder.write("game.dat", std::string("\x11\x1F\x1E", 3));
    const std::string ini = (folder.path() / "Keyvane.ini").string();
    testing::ScriptedInput script({
        // Two places given J in one save: the key set cannot tell them apart.
        {[&] { folder.write("game.dat", std::string("\x24\x24\x1E", 3)); }, ""},
        {{}, "Jump"},
        {{}, "J"},
        {{}, "2"},
        {{}, "end"},
    });
    std::istream input(&script);
    const auto outcome = testing::runCli({"--ini", ini, "learn", target}, input);
    EXPECT_EQ(outcome.code, ExitCode::Success) << outcome.out << outcome.err;
    EXPECT_NE(outcome.out.find("2 candidates:\n"), std::string::npos) << outcome.out;
    EXPECT_NE(testing::readWholeFile(ini).find("Lbl1=Jump\nAdress1=1\n"), std::string::npos) << outcome.out;
}

TEST(LearnCommand, AsksBeforeReplacingAKeyvaneIni)
{
    testing::TempDir folder{"cli-learn"};
    std::string settings("\x11\x1F", 2);
    const std::string target = folder.write("game.dat", settings);
    const std::string ini = folder.write("Keyvane.ini", "[Settings]\n");
    testing::ScriptedInput script({
        {[&] { folder.write("game.dat", std::string("\x24\x1F", 2)); }, ""},
        {{}, "Jump"},
        {{}, "J"},
        {{}, "end"},
        {{}, "n"}, // keep the old one
    });
    std::istream input(&script);
    const auto outcome = testing::runCli({"--ini", ini, "learn", target}, input);
    EXPECT_EQ(outcome.code, ExitCode::Success) << outcome.err;
    EXPECT_EQ(testing::readWholeFile(ini), "[Settings]\n");
    EXPECT_NE(outcome.out.find("Not replaced; the draft:\n"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("Lbl1=Jump\nAdress1=0\n"), std::string::npos) << outcome.out;
}

} // namespace
} // namespace keyvane
