// `find` on the settings files of real games, each written as the game writes it after its
// own menu changed a key: the draft describes the file the way the game stores every key,
// `check` accepts it against the game's file, and a key `set` with it is the key the game
// reads back.
#include "tests/cli/CliRun.h"
#include "tests/cli/DraftLines.h"
#include "tests/cli/games/DescentPilot.h"
#include "tests/cli/games/KeenDreamsConfig.h"
#include "tests/cli/games/WolfConfig.h"

#include <gtest/gtest.h>

#include <regex>

namespace keyvane {
namespace {

using cli::ExitCode;
using testing::runCli;
using namespace testing::games;

// One save of the settings, made after the game's menu changed keys, and the key the user
// noted for it ("" for none).
struct MenuSave {
    std::string file;
    std::vector<std::pair<std::size_t, GameValue>> changes;
    std::string key;
};

struct DraftCase {
    const char* what;
    const GameFile& game;
    std::vector<MenuSave> saves;
    std::vector<std::string> settings;                         // lines the draft holds once, for every entry
    std::vector<std::string> evidence;                         // texts that comments of the draft hold
    std::vector<std::string> set;                              // then given with the draft to the base
    std::vector<std::pair<std::size_t, std::string>> keysRead; // and read so by the game
};

const WolfDosConfig wolfDos;
const KeenDreamsConfig keenDreams;
const Wolf4SdlConfig wolfSdl2(SdlVersion::Sdl2);
const Wolf4SdlConfig wolfSdl12(SdlVersion::Sdl12);
const DescentPilot newPilot(1); // a new pilot holds the built-in mission

const DraftCase DraftCases[] = {
    {"Wolfenstein 3-D: Up stored as 48 decides the whole file, and 2 bytes fit every save",
     wolfDos,
     {{"open.dat", {{WolfOpen, 0x11}}, "W"},
      {"fire.dat", {{WolfFire, 0x48}}, "Up"},
      // buttonmouse follows with bt_attack, 0: the last key alone would fit 4 bytes
      {"chaingun.dat", {{WolfChainGun, 0x06}}, "5"}},
     {"Encoding=PlainScanCode", "Bytes=2"},
     {"Up stored as 48: PlainScanCode"},
     {"open=Up", "chaingun=Home"},
     {{WolfOpen, "Up"}, {WolfChainGun, "Home"}, {WolfFire, "Ctrl"}}},
    {"Keen Dreams: Insert stored as 52 decides, shared values named as players know them, and = in a comment",
     keenDreams,
     {{"upleft.dat", {{KeenUpLeft, 0x52}}, "Insert"},
      {"jump.dat", {{KeenJump, 0x24}}, "J"},
      {"throw.dat", {{KeenThrow, 0x0D}}, ""}},
     {"Encoding=PlainScanCode"},
     {"Insert stored as 52: PlainScanCode", "Home -> Insert", "Alt -> ="},
     {"jump=Delete", "upleft=Page Down"},
     {{KeenJump, "Del"}, {KeenUpLeft, "PgDn"}, {KeenThrow, "Alt"}}},
    {"Wolf4SDL for SDL 2: Num Enter stored as Enter's usage merges the sides",
     wolfSdl2,
     {{"open.dat", {{WolfOpen, 40}}, "Num Enter"}, {"fire.dat", {{WolfFire, 9}}, "F"}},
     {"Encoding=HidUsage", "Bytes=4", "Sides=Merged"},
     {"open.dat: Num Enter stored as Enter's 28: Sides=Merged"},
     {"fire=Right Alt", "open=Right Ctrl"},
     {{WolfFire, "SDL_SCANCODE_LALT"}, {WolfOpen, "SDL_SCANCODE_LCTRL"}}},
    {"Wolf4SDL for SDL 1.2: Num Enter stored as Return merges the sides",
     wolfSdl12,
     {{"open.dat", {{WolfOpen, 13}}, "Num Enter"}, {"fire.dat", {{WolfFire, 'f'}}, "F"}},
     {"Encoding=Sdl1Key", "Bytes=4", "Sides=Merged"},
     {"fire.dat: F stored as 66: Sdl1Key", "open.dat: Num Enter stored as Enter's 0D: Sides=Merged"},
     {"fire=Right Alt", "open=Right Ctrl"},
     {{WolfFire, "SDLK_LALT"}, {WolfOpen, "SDLK_LCTRL"}}},
    {"Descent: keys given to items that had none",
     newPilot,
     {{"bank.dat", {{descentItem(DescentBankOn, 0), 0x2A}}, "Shift"},
      {"rear.dat", {{descentItem(DescentRearView, 1), 0x2F}}, "V"}},
     {"Unbound=FF"},
     {"nothing tells ScanCode from PlainScanCode: ScanCode taken", "bank.dat: a key given to a slot that held FF"},
     {"bank=X", "rear=C"},
     {{descentItem(DescentBankOn, 0), "KEY_X"},
      {descentItem(DescentRearView, 1), "KEY_C"},
      {descentItem(DescentRearView, 0), "KEY_R"}}},
    {"Descent: Up stored as C8 decides ScanCode, taken by the screen from the item that held it",
     newPilot,
     {{"bank.dat", {{descentItem(DescentBankOn, 0), 0x2A}}, "Shift"},
      {"flare.dat",
       {{descentItem(DescentFireFlare, 1), 0xC8}, {descentItem(DescentPitchForward, 0), DescentNoKey}},
       "Up"}},
     {"Unbound=FF"},
     {"flare.dat: Up stored as C8: ScanCode",
      "cleared by this save: offset $000000AA, byte C8 -> FF: Up -> no key, taken from another action"},
     {"flare=G", "bank=Up"},
     {{descentItem(DescentFireFlare, 1), "KEY_G"}, {descentItem(DescentBankOn, 0), "KEY_UP"}}},
};

class GameDraft : public ::testing::Test {
  protected:
    testing::CliOutcome find(const DraftCase& each)
    {
        std::vector<std::string> arguments{"find", folder.write("base.dat", each.game.firstRun())};
        for (const MenuSave& save : each.saves) {
            const std::string path = folder.write(save.file, each.game.writtenWith(save.changes));
            arguments.push_back(save.key.empty() ? path : path + "=" + save.key);
        }
        return runCli(arguments);
    }

    testing::CliOutcome withDraft(const std::string& draft, std::vector<std::string> command)
    {
        command.insert(command.begin(), {"--ini", folder.write("Keyvane.ini", draft)});
        return runCli(command);
    }

    [[nodiscard]] std::string base() const { return (folder.path() / "base.dat").string(); }

    testing::TempDir folder{"cli-games-find"};
};

TEST_F(GameDraft, DescribesEachGameAsItStoresEveryKeyAndTheGameReadsWhatSetWrites)
{
    for (const DraftCase& each : DraftCases) {
        SCOPED_TRACE(each.what);
        const auto found = find(each);
        if (found.code != ExitCode::Success) {
            ADD_FAILURE() << "find failed\n" << found.out << found.err;
            continue;
        }
        EXPECT_EQ(found.err.find("hold no key"), std::string::npos) << found.err;
        EXPECT_EQ(testing::missingFromDraft(found.out, each.settings, each.evidence), "") << found.out;
        EXPECT_EQ(testing::entryStorageLines(found.out), std::vector<std::string>{}) << found.out;

        const auto checked = withDraft(found.out, {"check", base()});
        EXPECT_EQ(checked.code, ExitCode::Success) << checked.out << checked.err;
        EXPECT_EQ(checked.out, "");

        std::vector<std::string> set{"set", base()};
        set.insert(set.end(), each.set.begin(), each.set.end());
        const auto written = withDraft(found.out, set);
        if (written.code != ExitCode::Success) {
            ADD_FAILURE() << "set failed\n" << written.err << found.out;
            continue;
        }
        const std::string file = testing::readWholeFile(base());
        for (const auto& [action, key] : each.keysRead) {
            EXPECT_EQ(each.game.keyRead(file, action), key) << "action " << action << "\n" << found.out;
        }
        EXPECT_TRUE(each.game.holdsOnlyKeys(file));
    }
}

// Alone, a save whose only change is a key given to an empty item, or taken from one, has
// nothing in common with other saves: today's warning about checksums is where it shows.
TEST_F(GameDraft, AnItemEmptiedOrFilledIsABindingAndNoChecksum)
{
    const struct {
        MenuSave save;
        std::string address; // of the entry the draft makes for it
    } cases[] = {
        {{"bank.dat", {{descentItem(DescentBankOn, 0), 0x2A}}, "Shift"}, "BC"},
        // the screen took A from Accelerate, which is left with no key
        {{"cruise.dat",
          {{descentItem(DescentCruiseFaster, 0), 0x1E}, {descentItem(DescentAccelerate, 0), DescentNoKey}},
          "A"},
         "D0"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.save.file);
        const auto found = find({"", newPilot, {each.save}, {}, {}, {}, {}});
        EXPECT_EQ(found.code, ExitCode::Success) << found.out;
        EXPECT_EQ(found.err, "");
        EXPECT_EQ(testing::linesEqualTo(found.out, "Unbound=FF"), 1u) << found.out;
        EXPECT_EQ(testing::linesMatching(found.out, std::regex("Adress[0-9]+=" + each.address)).size(), 1U)
            << found.out;
    }
}

} // namespace
} // namespace keyvane
