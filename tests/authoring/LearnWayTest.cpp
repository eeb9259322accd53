// The learn way of the window "Make a Keyvane.ini": a copy kept, the game's saves compared
// with it, the candidates narrowed by the key the user set, entries added.
#include "tests/authoring/MakerSession.h"

#include <optional>
#include <string>
#include <vector>

namespace keyvane {
namespace {

using authoring::KeyCapture;
using authoring::KeyField;
using authoring::MakerControl;
using authoring::MakerWay;
using testing::MakerSession;

using testing::changed;
using testing::GameSettings;

constexpr KeyCapture KeySet{KeyField::KeySet, 0};

using LearnWay = MakerSession;

// What one compare finds, and what the user is told, for each kind of save.
TEST_F(LearnWay, ACompareListsThePlacesThatChangedNarrowedByTheKeySet)
{
    struct Case {
        const char* name;
        std::string save;
        std::optional<Key> keySet;
        std::vector<std::string> candidates;
        const char* status; // a part of it
        bool keyWanted;
        bool choosing;
    };
    const std::vector<Case> cases{
        {"nothing changed",
         GameSettings,
         std::nullopt,
         {},
         "No key changed in game.dat since Keyvane's copy",
         false,
         false},
        {"one key",
         changed(GameSettings, {{4, '\x24'}}),
         std::nullopt,
         {"offset $00000004: was Space, now J (1 byte, scan codes)"},
         "One place changed. Name the action",
         false,
         false},
        {"two places, no key yet",
         changed(GameSettings, {{5, '\x2E'}, {6, '\x03'}}),
         std::nullopt,
         {"offset $00000005: was Ctrl, now C (1 byte, scan codes)",
          "offset $00000006: was 1, now 2 (1 byte, scan codes)"},
         "2 places changed, and Keyvane cannot tell which one holds the action's key: press the key you set",
         true,
         true},
        {"two places, the key set",
         changed(GameSettings, {{5, '\x2E'}, {6, '\x03'}}),
         keyCalled("C"),
         {"offset $00000005: was Ctrl, now C (1 byte, scan codes)"},
         "One place holds C. Name the action",
         false,
         false},
        {"two places, a key neither holds",
         changed(GameSettings, {{5, '\x2E'}, {6, '\x03'}}),
         keyCalled("X"),
         {},
         "None of the places that changed holds X. Press the key you set in the game again",
         false,
         false},
        {"two places that hold the key set",
         changed(GameSettings, {{0, '\x2E'}, {5, '\x2E'}}),
         keyCalled("C"),
         {"offset $00000000: was W, now C (1 byte, scan codes)",
          "offset $00000005: was Ctrl, now C (1 byte, scan codes)"},
         "2 places hold C: pick the one that is the action's in the list",
         false,
         true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        testing::TempDir own{"maker"};
        const std::string path = own.write("game.dat", GameSettings);
        ASSERT_FALSE(maker.chooseGameFile(path));
        maker.chooseWay(MakerWay::Learn);
        own.write("game.dat", each.save);
        maker.compare();
        if (each.keySet) {
            press(KeySet, *each.keySet);
        }
        const authoring::LearnView view = maker.learnView();
        EXPECT_EQ(view.candidates, each.candidates);
        EXPECT_NE(view.status.find(each.status), std::string::npos) << view.status;
        EXPECT_EQ(view.keyWanted, each.keyWanted);
        EXPECT_EQ(view.choosing, each.choosing);
        EXPECT_FALSE(maker.view().takesClicks(MakerControl::Add)) << "not before the action is named";
        maker.setActionLabel("Fire");
        EXPECT_EQ(maker.view().takesClicks(MakerControl::Add), each.candidates.size() == 1);
    }
}

TEST_F(LearnWay, ThreeActionsLearnedOneSettledByTheKeySet)
{
    startOn(GameSettings);
    maker.chooseWay(MakerWay::Learn);
    EXPECT_NE(maker.learnView().status.find("Keyvane has kept a copy of game.dat."), std::string::npos);

    learn(changed(GameSettings, {{4, '\x24'}}), "Jump");
    EXPECT_NE(maker.learnView().status.find("Added \"Jump\". Keyvane has kept a copy"), std::string::npos)
        << maker.learnView().status;
    EXPECT_TRUE(maker.learnView().candidates.empty()) << "the next save is compared with a new copy";

    // Only the second change is new to the copy kept after the first.
    learn(changed(GameSettings, {{4, '\x24'}, {0, '\xC8'}}), "Forward");

    saveGame(changed(GameSettings, {{4, '\x24'}, {0, '\xC8'}, {5, '\x2E'}, {6, '\x03'}}));
    maker.compare();
    maker.setActionLabel("Fire");
    EXPECT_FALSE(maker.view().takesClicks(MakerControl::Add)) << "two places: Keyvane cannot tell";
    press(KeySet, keyCalled("C"));
    EXPECT_EQ(maker.learnView().keySet.caption, "C");
    EXPECT_EQ(maker.learnView().keySet.accessibleName, "Key you set: C");
    ASSERT_TRUE(maker.view().takesClicks(MakerControl::Add));
    maker.addLearnedEntry();
    EXPECT_EQ(maker.actionLabel(), "") << "ready for the next action";

    const std::vector<authoring::EntryRow> rows = maker.entryRows();
    ASSERT_EQ(rows.size(), 3U);
    const std::vector<std::vector<std::string>> expected{
        {"Jump", "$00000004", "1 byte, scan codes", "J"},
        {"Forward", "$00000000", "1 byte, scan codes", "Up"},
        {"Fire", "$00000005", "1 byte, scan codes", "C"},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ((std::vector{rows[i].label, rows[i].offset, rows[i].storage, rows[i].key}), expected[i]);
    }
}

// A place that changed is worded in the storage the entries have, where that storage fits it.
TEST_F(LearnWay, AChangedPlaceIsWordedInTheStorageOfTheEntries)
{
    startOn(Settings);
    learn(changed(Settings, {{4, '\x24'}}), "Jump");
    // Up stored as 48: plain scan codes, for Jump's place too.
    saveGame(changed(Settings, {{4, '\x24'}, {5, '\x48'}}));
    maker.compare();
    press(KeySet, keyCalled("Up"));
    maker.setActionLabel("Forward");
    ASSERT_TRUE(maker.learnView().canAdd) << maker.learnView().status;
    maker.addLearnedEntry();
    const std::string plain = "1 byte, plain scan codes, one for both keys of a pair";
    ASSERT_EQ(maker.entryRows().at(0).storage, plain);

    // W to C fits scan codes as well as plain ones.
    saveGame(changed(Settings, {{4, '\x24'}, {5, '\x48'}, {0, '\x2E'}}));
    maker.compare();
    EXPECT_EQ(maker.learnView().candidates, std::vector<std::string>{"offset $00000000: was W, now C (" + plain + ")"});
}

TEST_F(LearnWay, OfSeveralCandidatesTheOneChosenIsAdded)
{
    startOn(GameSettings);
    maker.chooseWay(MakerWay::Learn);
    saveGame(changed(GameSettings, {{5, '\x2E'}, {6, '\x03'}}));
    maker.compare();
    maker.setActionLabel("Difficulty");
    maker.chooseCandidate(1);
    const authoring::LearnView view = maker.learnView();
    EXPECT_EQ(view.chosen, 1U);
    EXPECT_EQ(view.status, "Name the action and add the place picked.");
    ASSERT_TRUE(maker.view().takesClicks(MakerControl::Add));
    maker.addLearnedEntry();
    ASSERT_EQ(maker.entryRows().size(), 1U);
    EXPECT_EQ(maker.entryRows()[0].offset, "$00000006");
}

TEST_F(LearnWay, ASkippedSaveIsNotComparedAgain)
{
    startOn(GameSettings);
    maker.chooseWay(MakerWay::Scan);
    EXPECT_THROW(maker.compare(), std::logic_error) << "not on the scan way";
    maker.chooseWay(MakerWay::Learn);
    saveGame(changed(GameSettings, {{4, '\x24'}}));
    maker.compare();
    maker.skipSave();
    maker.compare();
    EXPECT_TRUE(maker.learnView().candidates.empty());
    EXPECT_TRUE(maker.entryRows().empty());
}

// Bytes that change without holding a key, and a file whose length changed: said in words.
TEST_F(LearnWay, ACompareWarnsOfAChecksumAndOfAChangeOfLength)
{
    struct Case {
        const char* name;
        std::string save;
        std::optional<Key> keySet;
        const char* warning;
    };
    const std::vector<Case> cases{
        {"a byte that holds no key", changed(GameSettings, {{4, '\x24'}, {7, '\xFF'}}), std::nullopt,
         "1 byte changed without holding a key ($00000007): often a checksum or a save counter. Keyvane does not "
         "update checksums"},
        // Byte 6 goes from 1 to EE, no key of any storage: a key taken away (to FF) is no checksum.
        {"two such bytes", changed(GameSettings, {{4, '\x24'}, {6, '\xEE'}, {7, '\xFF'}}), std::nullopt,
         "2 bytes changed without holding a key ($00000006 to $00000007)"},
        // The difficulty goes from 1 to 2 beside Fire's key: once C tells Fire's, it went up as a counter does.
        {"a counter of key values", changed(GameSettings, {{5, '\x2E'}, {6, '\x03'}}), keyCalled("C"),
         "$00000006 went up by one, as a counter does: most likely the game counts its saves there."},
        {"a longer file", changed(GameSettings, {{4, '\x24'}}) + "\x01", std::nullopt,
         "game.dat is 9 bytes long now, and was 8 at Keyvane's copy: only the first 8 were compared."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        testing::TempDir own{"maker"};
        ASSERT_FALSE(maker.chooseGameFile(own.write("game.dat", GameSettings)));
        maker.chooseWay(MakerWay::Learn);
        own.write("game.dat", each.save);
        maker.compare();
        if (each.keySet) {
            press(KeySet, *each.keySet);
        }
        const authoring::LearnView view = maker.learnView();
        ASSERT_EQ(view.warnings.size(), 1U);
        EXPECT_NE(view.warnings[0].find(each.warning), std::string::npos) << view.warnings[0];
        EXPECT_EQ(view.candidates.size(), 1U) << "the key is found all the same";
    }
}

TEST_F(LearnWay, TheKeyButtonTakesAKeyOnlyAfterACompareAndDisablesTheRestWhileItWaits)
{
    startOn(GameSettings);
    EXPECT_FALSE(maker.view().takesClicks(MakerControl::KeySet));
    EXPECT_THROW(maker.startCapture(KeySet), std::logic_error);

    saveGame(changed(GameSettings, {{5, '\x2E'}, {6, '\x03'}}));
    maker.compare();
    EXPECT_EQ(maker.learnView().keySet.accessibleName, "Key you set: none");
    ASSERT_TRUE(maker.view().takesClicks(MakerControl::KeySet));
    maker.startCapture(KeySet);
    const authoring::MakerView waiting = maker.view();
    EXPECT_EQ(waiting.learn.keySet.caption, "???");
    EXPECT_EQ(waiting.learn.keySet.accessibleName, "Key you set: waiting for a key");
    EXPECT_TRUE(waiting.takesClicks(MakerControl::KeySet)) << "the button that waits";
    EXPECT_FALSE(waiting.takesClicks(MakerControl::Compare) || waiting.takesClicks(MakerControl::Skip));

    EXPECT_TRUE(maker.keyDown(keyCalled("Right Ctrl")));
    EXPECT_TRUE(maker.view().takesClicks(MakerControl::Compare));
    EXPECT_EQ(maker.learnView().keySet.caption, "Right Ctrl");
    EXPECT_FALSE(maker.keyDown(keyCalled("C"))) << "no capture waits: the key is the controls'";
    EXPECT_EQ(maker.learnView().keySet.caption, "Right Ctrl");

    // A click while it waits ends the wait, and the key set stays.
    maker.startCapture(KeySet);
    maker.clickWhileCapturing();
    EXPECT_FALSE(maker.capture());
    EXPECT_EQ(maker.learnView().keySet.caption, "Right Ctrl");
    EXPECT_FALSE(maker.keyDown(keyCalled("C")));
}

// The shells poll on a timer: a save is compared once it has settled, on the learn way, and
// not while the key set is awaited (the compare would drop it).
TEST_F(LearnWay, ASaveIsComparedOnceItHasSettled)
{
    EXPECT_FALSE(maker.pollGameFile()) << "no game's file yet";
    startOn(GameSettings);
    EXPECT_FALSE(maker.pollGameFile());
    EXPECT_FALSE(maker.pollGameFile());

    saveGame(changed(GameSettings, {{4, '\x24'}}) + std::string(1, '\0'));
    EXPECT_FALSE(maker.pollGameFile()) << "the game may still be writing";
    EXPECT_TRUE(maker.pollGameFile());
    EXPECT_EQ(maker.learnView().candidates.size(), 1U);
    EXPECT_FALSE(maker.pollGameFile()) << "compared already";
}

TEST_F(LearnWay, ASaveIsNotComparedOnTheScanWayNorWhileTheKeySetIsAwaited)
{
    startOn(GameSettings);
    saveGame(changed(GameSettings, {{5, '\x2E'}, {6, '\x03'}}));
    maker.compare();
    maker.startCapture(KeySet);
    saveGame(changed(GameSettings, {{4, '\x24'}}));
    for (int poll = 0; poll < 3; ++poll) {
        EXPECT_FALSE(maker.pollGameFile()) << "while the key set is awaited";
    }
    maker.clickWhileCapturing();

    maker.chooseWay(MakerWay::Scan);
    for (int poll = 0; poll < 3; ++poll) {
        EXPECT_FALSE(maker.pollGameFile()) << "on the scan way";
    }
    maker.chooseWay(MakerWay::Learn);
    EXPECT_TRUE(maker.pollGameFile() || maker.pollGameFile()) << "back on the learn way, the save is compared";
    EXPECT_EQ(maker.learnView().candidates,
              std::vector<std::string>{"offset $00000004: was Space, now J (1 byte, scan codes)"});
}

TEST(ChangeWatch, AChangeCountsOnceItSettledAndAMissingFileIsNoSave)
{
    const FileStamp first{true, 4, 10, 1};
    const FileStamp saved{true, 5, 11, 2};
    authoring::ChangeWatch watch;
    watch.compared(first);
    EXPECT_FALSE(watch.settledChange(first));
    EXPECT_FALSE(watch.settledChange(saved)) << "the game may still be writing";
    EXPECT_TRUE(watch.settledChange(saved));
    EXPECT_FALSE(watch.settledChange(FileStamp{})) << "a missing file is no save";
    EXPECT_FALSE(watch.settledChange(FileStamp{}));
}

} // namespace
} // namespace keyvane
