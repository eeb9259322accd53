// The scan way of the window "Make a Keyvane.ini": the keys the game uses now pressed one
// after another, corrected, the tables that hold them listed, one used.
#include "tests/authoring/MakerSession.h"
#include "tests/cli/PlantedTable.h"

#include <random>
#include <string>
#include <vector>

namespace keyvane {
namespace {

using authoring::KeyCapture;
using authoring::KeyField;
using authoring::MakerControl;
using testing::MakerSession;

// A made-up program: random bytes, with the keys Up Down Left Right Ctrl Space as scan
// codes at 0x100.
std::string program()
{
    std::mt19937 random(27);
    std::string bytes = testing::randomBytes(random, 0x300);
    testing::plantTable(bytes, 0x100, 1, 1, {0xC8, 0xD0, 0xCB, 0xCD, 0x1D, 0x39});
    return bytes;
}

// The same, with the keys as HID usages in 4 bytes at 0x200 too.
std::string programWithTwoTables()
{
    std::string bytes = program();
    testing::plantTable(bytes, 0x200, 4, 4, {0x52, 0x51, 0x50, 0x4F, 0xE0, 0x2C});
    return bytes;
}

KeyCapture scanKey(std::size_t index)
{
    return {KeyField::ScanKey, index};
}

std::vector<std::string> captions(const authoring::ScanView& view)
{
    std::vector<std::string> texts;
    for (const authoring::KeyButtonView& key : view.keys) {
        texts.push_back(key.caption);
    }
    return texts;
}

class ScanWay : public MakerSession {
  protected:
    // The game's file, on the scan way.
    void startScanning(std::string_view bytes)
    {
        startOn(bytes);
        maker.chooseWay(authoring::MakerWay::Scan);
    }
};

TEST_F(ScanWay, KeysArePressedInTurnCorrectedAndLeftUnknown)
{
    startScanning(program());
    EXPECT_EQ(maker.scanView().status, "Press at least 2 keys the game uses now (not ?), in the order of its actions.");
    EXPECT_FALSE(maker.view().takesClicks(MakerControl::Find));

    pressInTurn({keyCalled("Up"), keyCalled("Down"), keyCalled("X")});
    maker.addKeys();
    const authoring::ScanView waiting = maker.scanView();
    EXPECT_EQ(captions(waiting), (std::vector<std::string>{"Up", "Down", "X", "???"}));
    EXPECT_EQ(waiting.keys[3].accessibleName, "Key 4: waiting for a key");
    EXPECT_FALSE(maker.view().takesClicks(MakerControl::Find) || maker.view().takesClicks(MakerControl::RemoveKey))
        << "nothing else while a key is awaited";
    maker.keyDown(keyCalled("Right"));
    maker.addKeys(); // Done

    press(scanKey(2), keyCalled("Left")); // X was a slip
    maker.addUnknownKey();                // the fire key is not known
    pressInTurn({keyCalled("Space"), keyCalled("Tab")});
    maker.removeLastScanKey(); // Tab was a slip too

    const authoring::ScanView view = maker.scanView();
    EXPECT_EQ(captions(view), (std::vector<std::string>{"Up", "Down", "Left", "Right", "?", "Space"}));
    EXPECT_EQ(view.keys[1].accessibleName, "Key 2: Down");
    EXPECT_EQ(view.keys[4].accessibleName, "Key 5: not known");
    EXPECT_EQ(view.status, "6 keys to look for. Add more, or click Find.");
    EXPECT_TRUE(maker.view().takesClicks(MakerControl::Find));
}

// After one click on "Add a key", every key pressed is the next key, the arrows, Space and
// Tab too, and a screen reader on "Done" hears each one.
TEST_F(ScanWay, AddAKeyTakesEveryKeyPressedInTurnUntilDone)
{
    startScanning(program());
    maker.addKeys();
    authoring::MakerView view = maker.view();
    EXPECT_EQ(view.scan.addKey.caption, "Done");
    EXPECT_EQ(view.scan.addKey.accessibleName, "Done: press the keys the game uses now, one after another");
    EXPECT_TRUE(view.takesClicks(MakerControl::AddKey));
    EXPECT_FALSE(view.takesClicks(MakerControl::AddUnknownKey)) << "a key pressed now is a key of the game";
    EXPECT_EQ(view.scan.status, "Press the keys the game uses now, one after another: each is the next key. Click "
                                "Done (or press Esc twice) when they are all in.");
    EXPECT_EQ(captions(view.scan), std::vector<std::string>{"???"});

    const std::vector<std::string> six{"Up", "Down", "Left", "Right", "Space", "Tab"};
    const std::vector<Key> pressed{keyCalled("Up"),    keyCalled("Down"),  keyCalled("Left"),
                                   keyCalled("Right"), keyCalled("Space"), keyCalled("Tab")};
    for (std::size_t i = 0; i < pressed.size(); ++i) {
        ASSERT_TRUE(maker.keyDown(pressed[i]));
        EXPECT_EQ(maker.scanView().addKey.accessibleName, "Key " + std::to_string(i + 1) + ": " + six[i] + ". Done");
    }
    std::vector<std::string> waiting = six;
    waiting.emplace_back("???");
    EXPECT_EQ(captions(maker.scanView()), waiting);

    maker.addKeys(); // Done
    view = maker.view();
    EXPECT_EQ(captions(view.scan), six);
    EXPECT_FALSE(maker.capture());
    EXPECT_EQ(view.scan.addKey.caption, "Add a &key");
    EXPECT_EQ(view.scan.addKey.accessibleName, "Add a key");
    EXPECT_TRUE(view.takesClicks(MakerControl::Find));
    EXPECT_FALSE(maker.keyDown(keyCalled("W"))) << "the run is over";
}

TEST_F(ScanWay, KeysTakenInTurnEndWithDoneAClickOrEscTwice)
{
    enum class End { Done, Click, Nothing };
    struct Case {
        const char* name;
        std::vector<Key> pressed;
        End end;
        std::vector<std::string> keys;
    };
    const Key a = keyCalled("A");
    const Key b = keyCalled("B");
    const Key esc = keyCalled("Esc");
    const Case cases[] = {
        {"Done", {a, b}, End::Done, {"A", "B"}},
        {"a click in the window", {a, b}, End::Click, {"A", "B"}},
        {"Esc twice, which is no key", {a, esc, esc}, End::Nothing, {"A"}},
        {"Esc once, a key", {esc, a}, End::Done, {"Esc", "A"}},
        {"Esc, another key, Esc", {esc, a, esc}, End::Done, {"Esc", "A", "Esc"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        testing::TempDir own{"maker"};
        ASSERT_FALSE(maker.chooseGameFile(own.write("game.dat", program())));
        maker.chooseWay(authoring::MakerWay::Scan);
        maker.addKeys();
        for (const Key key : each.pressed) {
            EXPECT_TRUE(maker.keyDown(key));
        }
        if (each.end == End::Done) {
            maker.addKeys();
        } else if (each.end == End::Click) {
            maker.clickWhileCapturing();
        }
        EXPECT_FALSE(maker.capture());
        EXPECT_EQ(captions(maker.scanView()), each.keys);
    }
}

TEST_F(ScanWay, TheTablesThatHoldTheKeysAreListedAndOneIsUsed)
{
    startScanning(programWithTwoTables());
    pressInTurn({keyCalled("Up"), keyCalled("Down"), keyCalled("Left"), keyCalled("Right")});
    maker.addUnknownKey();
    pressInTurn({keyCalled("Space")});
    maker.findTables();
    EXPECT_EQ(maker.scanView().selectedTable, 0U) << "the best is selected";

    const authoring::ScanView view = maker.scanView();
    ASSERT_GE(view.tables.size(), 2U);
    EXPECT_EQ(view.status, "Tables 1 and 2 are equally good: pick the one to use, or add more keys so that one "
                           "stands out.");
    EXPECT_EQ(view.tables[0], "At $00000100: every key in order, side by side; 1 byte, scan codes");
    EXPECT_EQ(view.tables[1], "At $00000200: every key in order, side by side; 4 bytes, USB key codes, as SDL 2 "
                              "keeps them");

    ASSERT_FALSE(maker.useSelectedTable());
    std::vector<std::vector<std::string>> rows;
    for (const authoring::EntryRow& row : maker.entryRows()) {
        rows.push_back({row.label, row.offset, row.storage, row.key});
    }
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{
                        {"Key1", "$00000100", "1 byte, scan codes", "Up"},
                        {"Key2", "$00000101", "1 byte, scan codes", "Down"},
                        {"Key3", "$00000102", "1 byte, scan codes", "Left"},
                        {"Key4", "$00000103", "1 byte, scan codes", "Right"},
                        {"Key5", "$00000104", "1 byte, scan codes", "Ctrl"}, // a ? is labelled as an action too
                        {"Key6", "$00000105", "1 byte, scan codes", "Space"},
                    }));

    // Another table takes the place of the first, whose entries go.
    maker.selectTable(1);
    ASSERT_FALSE(maker.useSelectedTable());
    ASSERT_EQ(maker.entryRows().size(), 6U);
    EXPECT_EQ(maker.entryRows()[0].offset, "$00000200");
    EXPECT_EQ(maker.entryRows()[0].storage, "4 bytes, USB key codes, as SDL 2 keeps them");
}

TEST_F(ScanWay, ASearchWithoutAClearBestSaysWhy)
{
    struct Case {
        const char* name;
        std::string file;
        std::vector<Key> keys;
        const char* status;
    };
    std::string twice = program();
    testing::plantTable(twice, 0x180, 1, 1, {0xC8, 0xD0, 0xCB, 0xCD, 0x1D, 0x39});
    const std::vector<Key> sixKeys{keyCalled("Up"),    keyCalled("Down"), keyCalled("Left"),
                                   keyCalled("Right"), keyCalled("Ctrl"), keyCalled("Space")};
    const std::vector<Case> cases{
        {"one place", program(), sixKeys, "Table 1 holds the keys best: use it, or pick another."},
        {"no place",
         program(),
         {keyCalled("F1"), keyCalled("F12"), keyCalled("F7")},
         "No place in game.dat holds these keys one after another, in any way Keyvane knows."},
        {"two places alike", twice, sixKeys, "Tables 1 and 2 are equally good: pick the one to use, or add more keys"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        testing::TempDir own{"maker"};
        ASSERT_FALSE(maker.chooseGameFile(own.write("game.dat", each.file)));
        maker.chooseWay(authoring::MakerWay::Scan);
        pressInTurn(each.keys);
        maker.findTables();
        const std::string status = maker.scanView().status;
        EXPECT_NE(status.find(each.status), std::string::npos) << status;
    }
}

TEST_F(ScanWay, AChangeOfTheKeysDropsTheTablesFound)
{
    startScanning(program());
    pressInTurn({keyCalled("Up"), keyCalled("Down"), keyCalled("Left")});
    maker.findTables();
    EXPECT_FALSE(maker.scanView().tables.empty());
    pressInTurn({keyCalled("Right")});
    EXPECT_TRUE(maker.scanView().tables.empty());
    EXPECT_EQ(maker.scanView().status, "4 keys to look for. Add more, or click Find.");
}

} // namespace
} // namespace keyvane
