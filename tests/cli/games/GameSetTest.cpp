// `show`, `check` and `set` on the settings files of real games, each described by the
// "Keyvane.ini" a modder writes from the game's source: the keys each game reads back after
// `set`, decoded as the game's own loader reads them.
#include "tests/cli/CliRun.h"
#include "tests/cli/games/DescentPilot.h"
#include "tests/cli/games/GameInis.h"
#include "tests/cli/games/KeenDreamsConfig.h"
#include "tests/cli/games/WolfConfig.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

using cli::ExitCode;
using testing::runCli;
using namespace testing::games;

// GameSetup refers to these models without owning them, and GameFile cannot be copied, so they
// live at namespace scope and outlast every table of cases.
const WolfDosConfig wolfDos;
const KeenDreamsConfig keenDreams;
const Wolf4SdlConfig wolfSdl2(SdlVersion::Sdl2);
const Wolf4SdlConfig wolfSdl12(SdlVersion::Sdl12);
// The three pilots differ in where their keys begin: each mission adds a record of 10 bytes, which
// puts the first item at A0, BE (A0 + 30) and E6 (A0 + 70).
const DescentPilot pilotOfNoMission(0);
const DescentPilot pilotOfThreeMissions(3);
const DescentPilot pilotOfSevenMissions(7);

// A game's file and the "Keyvane.ini" that describes it.
struct GameSetup {
    // Must outlive the setup. It decodes the file after a command, independently of what the ini
    // says.
    const GameFile& game;
    std::string ini;
    std::string file; // the file as the game wrote it
};

// Pairs an ini with the file holding the game's default keys. The ini is taken by value and moved
// on, so a caller that needs it again passes a copy.
GameSetup firstRun(const GameFile& game, std::string ini)
{
    return {game, std::move(ini), game.firstRun()};
}

// Runs commands on a game's file in a folder of its own. A test calls run() first and then
// written(), which sees only what the latest run left.
class GameCommand : public ::testing::Test {
  protected:
    // Writes both files afresh on every call, so a command starts from setup.file even when an
    // earlier run in the same test changed the target.
    testing::CliOutcome run(const GameSetup& setup, std::vector<std::string> command)
    {
        const std::string ini = folder.write("Keyvane.ini", setup.ini);
        // The path has to be known before the loop below puts it in place of "TARGET".
        target = folder.write("settings.dat", setup.file);
        for (std::string& argument : command) {
            // Only an argument that is "TARGET" as a whole is replaced; one such as "Fire=Right
            // Ctrl" passes through as it is.
            argument = argument == "TARGET" ? target : argument;
        }
        command.insert(command.begin(), {"--ini", ini});
        return runCli(command);
    }

    // Has a file to read only after run() has set `target`.
    [[nodiscard]] std::string written() const { return testing::readWholeFile(target); }

    testing::TempDir folder{"cli-games"};
    std::string target;
};

TEST_F(GameCommand, ShowNamesKeysAsPlayersKnowThemAtTheOffsetsTheGameUses)
{
    // The fields of a line are number, label, offset, stored bytes and key name, parted by tabs.
    // For Descent the number is the item plus 1: "Fire primary 2" is item 25, so number 26 at A0 +
    // 25 = B9. With three missions "Automap 2", item 45, moves to BE + 45 = EB, and its FF leaves
    // the key name empty.
    const struct {
        const char* what;
        GameSetup setup;
        std::vector<std::string> lines; // lines of show's output
    } cases[] = {
        {"Wolfenstein 3-D",
         firstRun(wolfDos, wolfDosIni()),
         {"1\tForward\t$000001DE\t48 00\tUp", "4\tTurn left\t$000001E4\t4B 00\tLeft",
          "7\tRun\t$000001EA\t36 00\tRight Shift"}},
        {"Keen Dreams",
         firstRun(keenDreams, keenDreamsIni()),
         {"3\tUp left\t$00000288\t47\tHome", "4\tUp\t$00000289\t48\tUp", "5\tUp right\t$0000028A\t49\tPage Up",
          "8\tDown left\t$0000028D\t4F\tEnd", "10\tDown right\t$0000028F\t51\tPage Down"}},
        {"Wolf4SDL for SDL 2",
         firstRun(wolfSdl2, wolf4SdlIni(SdlVersion::Sdl2)),
         {"1\tForward\t$000001E4\t52 00 00 00\tUp", "5\tFire\t$000001F4\tE0 00 00 00\tCtrl"}},
        {"Wolf4SDL for SDL 1.2",
         firstRun(wolfSdl12, wolf4SdlIni(SdlVersion::Sdl12)),
         {"1\tForward\t$000001E4\t11 01 00 00\tUp", "6\tStrafe\t$000001F8\t34 01 00 00\tAlt"}},
        {"Descent, no mission played",
         firstRun(pilotOfNoMission, descentIni(DescentPlacing::AfterTheMissions, true)),
         {"1\tPitch forward\t$000000A0\tC8\tUp", "2\tPitch forward 2\t$000000A1\t48\tNum 8",
          "26\tFire primary 2\t$000000B9\t9D\tRight Ctrl"}},
        {"Descent, three missions played",
         firstRun(pilotOfThreeMissions, descentIni(DescentPlacing::AfterTheMissions, true)),
         {"1\tPitch forward\t$000000BE\tC8\tUp", "46\tAutomap 2\t$000000EB\tFF\t"}},
        {"Descent, seven missions played",
         firstRun(pilotOfSevenMissions, descentIni(DescentPlacing::AfterTheMissions, true)),
         {"1\tPitch forward\t$000000E6\tC8\tUp", "45\tAutomap\t$00000112\t0F\tTab"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const auto shown = run(each.setup, {"show", "TARGET"});
        EXPECT_EQ(shown.code, ExitCode::Success) << shown.err;
        // Collects the absent lines, so that one failure names them all next to the real output.
        std::string missing;
        for (const std::string& line : each.lines) {
            // The line break in the search ends the key name: a line that goes on after "Up" does
            // not count as "Up".
            missing += shown.out.find(line + "\n") == std::string::npos ? line + "\n" : "";
        }
        EXPECT_EQ(missing, "") << shown.out;
    }
}

TEST_F(GameCommand, CheckAcceptsEachGamesOwnFile)
{
    // The last pilot's ini leaves out Taken=Unbind, so the table covers Descent descriptions with
    // and without that line.
    const struct {
        const char* what;
        GameSetup setup;
    } cases[] = {
        {"Wolfenstein 3-D", firstRun(wolfDos, wolfDosIni())},
        {"Keen Dreams", firstRun(keenDreams, keenDreamsIni())},
        {"Wolf4SDL for SDL 2", firstRun(wolfSdl2, wolf4SdlIni(SdlVersion::Sdl2))},
        {"Wolf4SDL for SDL 1.2", firstRun(wolfSdl12, wolf4SdlIni(SdlVersion::Sdl12))},
        {"Descent, no mission", firstRun(pilotOfNoMission, descentIni(DescentPlacing::AfterTheMissions, true))},
        {"Descent, three missions", firstRun(pilotOfThreeMissions, descentIni(DescentPlacing::AfterTheMissions, true))},
        {"Descent, seven missions",
         firstRun(pilotOfSevenMissions, descentIni(DescentPlacing::AfterTheMissions, false))},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const auto checked = run(each.setup, {"check", "TARGET"});
        EXPECT_EQ(checked.code, ExitCode::Success) << checked.out << checked.err;
        // Success alone is not enough: a file the game wrote itself must bring no finding at all.
        EXPECT_EQ(checked.out, "");
    }
}

TEST_F(GameCommand, CheckNamesABlockThatCannotBeResolved)
{
    // Each case spoils one line of this valid description, so the finding can only come from that
    // line. "BlockRecordSize=A" is accepted while "0xA" is not: the number is hexadecimal without
    // a prefix.
    const std::string ini = descentIni(DescentPlacing::AfterTheMissions, true);
    const struct {
        const char* from;
        const char* to;
        const char* named; // the key the finding names
    } cases[] = {
        {"BlockCountBytes=4", "BlockCountBytes=3", "BlockCountBytes"},
        {"BlockCountAt=8", "BlockCountAt=FFFF", "BlockCountAt"},
        {"BlockRecordSize=A", "BlockRecordSize=0xA", "BlockRecordSize"},
        {"BlockStart=A0", "BlockStart=-1", "BlockStart"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.to);
        std::string broken = ini;
        // `from` must occur in the ini, or find() returns npos and replace() throws.
        broken.replace(broken.find(each.from), std::string_view(each.from).size(), each.to);
        const auto checked = run({pilotOfThreeMissions, broken, pilotOfThreeMissions.firstRun()}, {"check", "TARGET"});
        EXPECT_EQ(checked.code, ExitCode::Problems) << checked.out;
        EXPECT_NE(checked.out.find(each.named), std::string::npos) << checked.out;
        // A block that cannot be placed says nothing about the keys in it, so the findings must
        // not also complain about entries that read no key.
        EXPECT_EQ(checked.out.find("reads no key"), std::string::npos) << checked.out;
    }
}

// A set and what the game reads afterwards.
struct SetCase {
    const char* what;
    GameSetup setup;
    std::vector<std::string> command;
    // Also decides how the file is judged: on Success through keysRead, otherwise by being
    // unchanged.
    ExitCode code;
    std::vector<std::pair<std::size_t, std::string>> keysRead; // nothing written when refused
    std::string said;                                          // a part of what the command says
};

// Like firstRun, but with some actions moved off their default keys. The others keep theirs, and
// can still clash with a key being set.
GameSetup withKeys(const GameFile& game, std::string ini, const std::vector<std::pair<std::size_t, GameValue>>& keys)
{
    return {game, std::move(ini), game.writtenWith(keys)};
}

TEST_F(GameCommand, SetWritesWhatTheGameReadsAsTheKeyGiven)
{
    const std::string sdl2Ini = wolf4SdlIni(SdlVersion::Sdl2);
    const std::string sdl12Ini = wolf4SdlIni(SdlVersion::Sdl12);
    const std::string unbinding = descentIni(DescentPlacing::AfterTheMissions, true);
    const std::string refusing = descentIni(DescentPlacing::AfterTheMissions, false);
    // Column 0 of each action: items 24 and 26. `firePrimary + 1` is then the second item of Fire
    // primary, which must keep its key when the first one changes.
    const std::size_t firePrimary = descentItem(DescentFirePrimary, 0);
    const std::size_t fireSecondary = descentItem(DescentFireSecondary, 0);
    // Where Fire is set to Right Ctrl, it starts on F (scan code 21, usage 9). Its default is Ctrl
    // already, so from a first run the key read back would be right even if nothing had been
    // written. The swaps give Fire and Strafe each other's key in one command, which passes only
    // if clashes are judged by the outcome of the whole command, not one change at a time. Refused
    // cases list no keys, since their file is compared as a whole.
    const SetCase cases[] = {
        {"Wolfenstein 3-D: both Ctrl keys are one scan code",
         withKeys(wolfDos, wolfDosIni(), {{WolfFire, 0x21}}),
         {"set", "TARGET", "Fire=Right Ctrl", "Open=Up", "Forward=W"},
         ExitCode::Success,
         {{WolfFire, "Ctrl"}, {WolfOpen, "Up"}, {WolfForward, "W"}},
         "Written"},
        {"Keen Dreams: Home is the key left of Up",
         firstRun(keenDreams, keenDreamsIni()),
         {"set", "TARGET", "Jump=Insert", "Throw=Delete"},
         ExitCode::Success,
         {{KeenJump, "Ins"}, {KeenThrow, "Del"}, {KeenUpLeft, "Home"}},
         "Written"},
        {"Keen Dreams: a key that another action holds is refused, as the game's menu does",
         firstRun(keenDreams, keenDreamsIni()),
         {"set", "TARGET", "Jump=Up"},
         ExitCode::Problems,
         {},
         "\"Up\""},
        {"SDL 2: Right Ctrl stored as Ctrl",
         withKeys(wolfSdl2, sdl2Ini, {{WolfFire, 9}}),
         {"set", "TARGET", "Fire=Right Ctrl"},
         ExitCode::Success,
         {{WolfFire, "SDL_SCANCODE_LCTRL"}},
         "Written"},
        {"SDL 2: Right Ctrl and Ctrl clash",
         firstRun(wolfSdl2, sdl2Ini),
         {"set", "TARGET", "Strafe=Right Ctrl"},
         ExitCode::Problems,
         {},
         "\"Fire\""},
        {"SDL 2: the right-hand keys swapped",
         firstRun(wolfSdl2, sdl2Ini),
         {"set", "TARGET", "Fire=Right Alt", "Strafe=Right Ctrl", "Open=Num Enter", "Run=Right Shift"},
         ExitCode::Success,
         {{WolfFire, "SDL_SCANCODE_LALT"},
          {WolfStrafe, "SDL_SCANCODE_LCTRL"},
          {WolfOpen, "SDL_SCANCODE_RETURN"},
          {WolfRun, "SDL_SCANCODE_LSHIFT"}},
         "Written"},
        {"SDL 1.2: the right-hand keys swapped",
         firstRun(wolfSdl12, sdl12Ini),
         {"set", "TARGET", "Fire=Right Alt", "Strafe=Right Ctrl", "Open=Num Enter"},
         ExitCode::Success,
         {{WolfFire, "SDLK_LALT"}, {WolfStrafe, "SDLK_LCTRL"}, {WolfOpen, "SDLK_RETURN"}},
         "Written"},
        {"SDL 1.2: Right Ctrl and Ctrl clash",
         firstRun(wolfSdl12, sdl12Ini),
         {"set", "TARGET", "Strafe=Right Ctrl"},
         ExitCode::Problems,
         {},
         "\"Fire\""},
        {"Descent: the item that held the key is left with none, as the game's screen does",
         firstRun(pilotOfThreeMissions, unbinding),
         {"set", "TARGET", "Fire primary=Space"},
         ExitCode::Success,
         {{firePrimary, "KEY_SPACEBAR"}, {fireSecondary, "(no key FF)"}, {firePrimary + 1, "KEY_RCTRL"}},
         "Written"},
        {"Descent: without Taken=Unbind, the key is refused",
         firstRun(pilotOfThreeMissions, refusing),
         {"set", "TARGET", "Fire primary=Space"},
         ExitCode::Problems,
         {},
         "\"Fire secondary\""},
    };
    for (const SetCase& each : cases) {
        SCOPED_TRACE(each.what);
        const auto outcome = run(each.setup, each.command);
        EXPECT_EQ(outcome.code, each.code) << outcome.out << outcome.err;
        // Both streams are searched, so a case need not tell which of them carries the message.
        EXPECT_NE((outcome.out + outcome.err).find(each.said), std::string::npos) << outcome.out << outcome.err;
        const std::string file = written();
        if (each.code != ExitCode::Success) {
            // A refusal covers the whole command: not a single byte may differ. Comparing inside
            // EXPECT_TRUE keeps the binary contents of both files out of the failure message.
            EXPECT_TRUE(file == each.setup.file) << "the file was written";
            continue;
        }
        for (const auto& [action, key] : each.keysRead) {
            // The game's model decodes the file, not Keyvane, so a mistake Keyvane made alike in
            // writing and reading would still show.
            EXPECT_EQ(each.setup.game.keyRead(file, action), key) << "action " << action;
        }
        // Writes the file anew from the keys it holds and compares: a byte changed outside the
        // keys fails here, though every key reads back right.
        EXPECT_TRUE(each.setup.game.holdsOnlyKeys(file));
    }
}

TEST_F(GameCommand, SetWritesTheItemsOfPilotsWhateverTheirMissions)
{
    // Item 37, the second column. Its neighbour, item 36, is read below to show that a write to
    // one column leaves the other alone.
    const std::size_t rearView = descentItem(DescentRearView, 1);
    // Pointers, because the models cannot be copied into a list.
    for (const DescentPilot* pilot : {&pilotOfNoMission, &pilotOfThreeMissions, &pilotOfSevenMissions}) {
        // The ini is the same for all three pilots; only the mission count in the file moves the
        // items. "Rear view 2" is written at C5, E3 and 10B in turn.
        const GameSetup setup = firstRun(*pilot, descentIni(DescentPlacing::AfterTheMissions, true));
        SCOPED_TRACE(setup.file.size());
        const auto outcome = run(setup, {"set", "TARGET", "Rear view 2=V", "Automap=M"});
        // Ends the test at once, since the keys of a file that was not written would only add
        // misleading failures.
        ASSERT_EQ(outcome.code, ExitCode::Success) << outcome.err;
        const std::string file = written();
        EXPECT_EQ(pilot->keyRead(file, rearView), "KEY_V");
        EXPECT_EQ(pilot->keyRead(file, descentItem(DescentAutomap, 0)), "KEY_M");
        EXPECT_EQ(pilot->keyRead(file, descentItem(DescentRearView, 0)), "KEY_R");
        EXPECT_TRUE(pilot->holdsOnlyKeys(file));
    }
}

// A "Keyvane.ini" made for a pilot who played no mission, with fixed offsets, read against a
// pilot of three missions: its items lie 30 bytes further on, and the first offsets read the
// pilot's macros.
TEST_F(GameCommand, AFileThatDoesNotFitItsIniIsNeverWrittenUnlessForced)
{
    // The fixed offsets begin at A0, but this pilot's keys begin at BE, so the first 30 entries
    // read bytes that are not keys.
    const GameSetup misfit{pilotOfThreeMissions, descentIni(DescentPlacing::Fixed, false),
                           pilotOfThreeMissions.firstRun()};
    const auto checked = run(misfit, {"check", "TARGET"});
    EXPECT_EQ(checked.code, ExitCode::Problems);
    EXPECT_NE(checked.out.find("stands for no key"), std::string::npos) << checked.out;

    // Turn left 2 reads a zero after the last macro's text.
    const auto refused = run(misfit, {"set", "TARGET", "Automap=M"});
    EXPECT_EQ(refused.code, ExitCode::Problems);
    EXPECT_NE(refused.err.find("nothing was written"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("Turn left 2"), std::string::npos) << refused.err;
    EXPECT_TRUE(written() == misfit.file) << "the file was written";

    // Forced, M goes where the pilot keeps Slide up's first item, and Automap keeps Tab.
    const auto forced = run(misfit, {"set", "--force", "TARGET", "Automap=M"});
    EXPECT_EQ(forced.code, ExitCode::Success) << forced.err;
    const std::string file = written();
    EXPECT_EQ(pilotOfThreeMissions.keyRead(file, descentItem(DescentSlideUp, 0)), "KEY_M");
    // The pilot's real Automap item lies 30 bytes further on, at EA, where the forced write does
    // not reach.
    EXPECT_EQ(pilotOfThreeMissions.keyRead(file, descentItem(DescentAutomap, 0)), "KEY_TAB");
}

} // namespace
} // namespace keyvane
