// The binding table's rules on games that store their keys another way: in another
// encoding, in 2 or 4 bytes, or with another value for "no key".
#include "core/BindingTable.h"
#include "core/Errors.h"
#include "core/RowView.h"
#include "core/StoredValueText.h"
#include "tests/support/Capture.h"
#include "tests/support/ExpectThrow.h"
#include "tests/support/FakeFileSystem.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/ShownColours.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

using testing::FakeFileSystem;
using testing::FakeProfileReader;

constexpr Key Up{0x48, true};
constexpr Key Space{0x39, false};
// Both Ctrl keys have the scan code 1D and differ only in the second member, so an encoding that
// drops it stores them alike.
constexpr Key LeftCtrl{0x1D, false};
constexpr Key RightCtrl{0x1D, true};
constexpr Key VolumeUp{0x30, true};

// Holds a table over in-memory settings and file bytes. A test loads them, captures keys by entry
// index counted from 0, and reads rows or saved bytes back; the settings count their entries from
// 1, so Adress1 belongs to index 0.
class EncodedBindings : public ::testing::Test {
  protected:
    void load(const std::string& settings, std::string file)
    {
        // Each load replaces the settings and the file as a whole, so a test can load again for
        // its next case with the same table.
        reader.texts["Keyvane.ini"] = "[Settings]\n" + settings;
        files.files["game.dat"] = std::move(file);
        table.load(Configuration(reader, "Keyvane.ini"), "game.dat");
    }

    // Gives nothing when the key was taken and the message for the user when it was refused.
    std::optional<UserMessage> capture(std::size_t index, Key key) { return testing::captureKey(table, index, key); }

    // Saves and returns the file's bytes. It expects the save to go through, so a test must first
    // settle whatever would make the table refuse, such as an entry that lost its key.
    [[nodiscard]] std::string written()
    {
        EXPECT_EQ(table.save().outcome, WriteOutcome::Written);
        return files.files["game.dat"];
    }

    FakeProfileReader reader;
    FakeFileSystem files;
    testing::UsKeyNames names;
    // Must stay below files and names: members are built in the order they are declared, and the
    // table is built from both.
    BindingTable table{files, names};
};

TEST_F(EncodedBindings, FourByteSdlKeysAreReadNamedAndWrittenWhole)
{
    // SDL 1.2 keys in 32-bit integers: Up, Space, and F1 at the very end of the file.
    load("Count=3\nEncoding=Sdl1Key\nBytes=4\nAdress1=0\nAdress2=4\nAdress3=8\n", std::string("\x11\x01\x00\x00"
                                                                                              "\x20\x00\x00\x00"
                                                                                              "\x1A\x01\x00\x00",
                                                                                              12));
    // The low byte comes first, so 11 01 00 00 is 0x111, Up, and 1A 01 00 00 is 0x11A, F1. Reading
    // one byte alone would miss the 01 that both need.
    EXPECT_EQ(rowView(table, 0).caption, "Up");
    EXPECT_EQ(rowView(table, 1).caption, "Space");
    EXPECT_EQ(rowView(table, 2).caption, "F1");

    ASSERT_EQ(capture(1, RightCtrl), std::nullopt);
    EXPECT_EQ(rowView(table, 1).caption, "Right Ctrl");
    // Entry 0 can take Space without a clash because entry 1 has just given it up for Right Ctrl,
    // which SDL 1.2 numbers 0x131.
    ASSERT_EQ(capture(0, Space), std::nullopt);
    EXPECT_EQ(written(), std::string("\x20\x00\x00\x00"
                                     "\x31\x01\x00\x00"
                                     "\x1A\x01\x00\x00",
                                     12));
}

TEST_F(EncodedBindings, ClashesFollowTheStoredValueNotTheKey)
{
    struct Case {
        const char* encoding;
        Key first;
        Key second;
        bool clash;
    };
    // VirtualKey has one value for both Ctrl keys, so they clash there, while VirtualKeySided
    // tells left from right. PlainScanCode drops the flag, so 48 with and without it is one stored
    // value.
    const Case cases[] = {
        {"ScanCode", LeftCtrl, RightCtrl, false},        {"PlainScanCode", LeftCtrl, RightCtrl, true},
        {"PlainScanCode", Key{0x48, false}, Up, true},   {"VirtualKey", LeftCtrl, RightCtrl, true},
        {"VirtualKeySided", LeftCtrl, RightCtrl, false}, {"HidUsage", LeftCtrl, RightCtrl, false},
        {"HidUsage", Key{0x37, true}, Key{0x54}, true}, // Print Screen and Sys Req: one key to HID
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.encoding));
        // Loading afresh keeps a key captured under the last encoding out of this case. The file's
        // bytes are given by count because a plain literal would end at its first zero.
        load(std::string("Count=2\nEncoding=") + each.encoding + "\nAdress1=0\nAdress2=1\n", std::string(2, '\0'));
        ASSERT_EQ(capture(0, each.first), std::nullopt);
        ASSERT_EQ(capture(1, each.second), std::nullopt);
        // When both keys store the same value, the second capture takes it away from entry 0,
        // which then shows NoKeyCaption. Otherwise both entries keep their keys.
        EXPECT_EQ(rowView(table, 0).caption == NoKeyCaption, each.clash);
    }
}

TEST_F(EncodedBindings, AKeyIsNamedAfterTheValueTheGameWillRead)
{
    struct Case {
        const char* encoding;
        Key pressed;
        const char* name; // on the button, in the tooltip, and after the file is read again
    };
    const Case cases[] = {
        {"VirtualKey", RightCtrl, "Ctrl"},
        {"VirtualKey", Key{0x1C, true}, "Enter"},
        {"PlainScanCode", RightCtrl, "Ctrl"},
        {"PlainScanCode", Key{0x48}, "Up"}, // keypad 8 stores what the game reads as Up
        {"VirtualKeySided", RightCtrl, "Right Ctrl"},
        {"HidUsage", RightCtrl, "Right Ctrl"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.encoding) + ", " + each.name);
        load(std::string("Count=1\nEncoding=") + each.encoding + "\nAdress1=0\n", std::string(1, '\0'));
        ASSERT_EQ(capture(0, each.pressed), std::nullopt);
        const RowView captured = rowView(table, 0);
        EXPECT_EQ(captured.caption, each.name);
        EXPECT_TRUE(captured.tooltip.ends_with(std::string("): ") + each.name)) << captured.tooltip;
        // The settings give no Lbl1, so the entry goes by the label Noname.
        EXPECT_EQ(captured.accessibleName, std::string("Noname: ") + each.name);

        const std::string file = written();
        // This load starts from the bytes just saved, so the name can come only from the stored
        // value and no longer from the key pressed. Right Ctrl under VirtualKey must therefore
        // read Ctrl both before and after.
        load(std::string("Count=1\nEncoding=") + each.encoding + "\nAdress1=0\n", file);
        EXPECT_EQ(rowView(table, 0).caption, each.name);
    }
}

TEST_F(EncodedBindings, APlainScanCodeTheKeypadSharesShowsAsTheKeyPlayersMean)
{
    // A game that drops the E0 prefix reads the arrows and the keys above them as the
    // keypad's digits; its players know them as the arrows.
    load("Count=5\nEncoding=PlainScanCode\nAdress1=0\nAdress2=1\nAdress3=2\nAdress4=3\nAdress5=4\n",
         "\x48\x53\x4C\x1C\x1D");
    // In file order: 48 is Up rather than keypad 8, and 53 is Delete rather than the keypad's
    // point. 4C keeps its keypad name, Num 5.
    const char* const shown[] = {"Up", "Delete", "Num 5", "Enter", "Ctrl"};
    for (std::size_t i = 0; i < std::size(shown); ++i) {
        EXPECT_EQ(rowView(table, i).caption, shown[i]);
        const std::string tooltip = storedValueText(table, i);
        // The name follows the mark "): ", which is three characters long, hence the 3 added to
        // its position.
        EXPECT_EQ(tooltip.substr(tooltip.find("): ") + 3), shown[i]) << tooltip;
    }
}

TEST_F(EncodedBindings, EntriesOfOtherEncodingsOrWidthsNeverClash)
{
    // A stores 1E in all three, but as three different ways of storing.
    load("Count=3\nAdress1=0\nEncoding2=PlainScanCode\nAdress2=1\nBytes3=2\nAdress3=2\n", std::string(4, '\0'));
    // Encoding2 and Bytes3 each apply to one entry alone, so the three captures of A differ in
    // encoding or width, and none takes the key from another.
    ASSERT_EQ(capture(0, Key{0x1E}), std::nullopt);
    ASSERT_EQ(capture(1, Key{0x1E}), std::nullopt);
    ASSERT_EQ(capture(2, Key{0x1E}), std::nullopt);
    EXPECT_EQ(rowView(table, 0).caption, "A") << "PlainScanCode is another way of storing";
    EXPECT_EQ(rowView(table, 1).caption, "A") << "2 bytes are another width";
    // Three entries fill four bytes, because the last one is two bytes wide and stores 1E 00 with
    // the low byte first.
    EXPECT_EQ(written(), std::string("\x1E\x1E\x1E\x00", 4));
}

TEST_F(EncodedBindings, AKeyTheEncodingCannotStoreIsRefusedAndTheEntryKeepsItsKey)
{
    // The bytes are virtual-key codes: 20 is Space and 26 is Up.
    load("Count=2\nEncoding=VirtualKey\nAdress1=0\nAdress2=1\nLbl1=Jump\n", "\x20\x26");
    const auto refusal = capture(0, VolumeUp);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->icon, MessageIcon::Warning);
    // The message has to name both the entry and the encoding, so the user can tell which setting
    // stands in the way.
    EXPECT_NE(refusal->text.find("\"Jump\""), std::string::npos) << refusal->text;
    EXPECT_NE(refusal->text.find("VirtualKey"), std::string::npos) << refusal->text;
    EXPECT_EQ(rowView(table, 0).caption, "Space");
    EXPECT_EQ(rowView(table, 0).colour, testing::WindowColour);
    // A refusal also ends the capture: no entry is left waiting for a key, and the buttons work
    // again.
    EXPECT_EQ(table.captureIndex(), std::nullopt);
    EXPECT_TRUE(table.buttonsEnabled());

    // A refused key after an entry lost its key leaves it lost.
    ASSERT_EQ(capture(1, Space), std::nullopt);
    // Entry 1 has just taken Space from entry 0. The refusal must not hand Space back, or two
    // entries would hold it.
    ASSERT_TRUE(capture(0, VolumeUp).has_value());
    EXPECT_EQ(rowView(table, 0).caption, NoKeyCaption);
    EXPECT_EQ(rowView(table, 0).colour, testing::Red);
    // The save is turned down as long as an entry that lost its key has no new one.
    EXPECT_EQ(table.save().outcome, WriteOutcome::Refused);
}

TEST_F(EncodedBindings, TheUnboundValueShowsAsNoKeyIsKeptAndCannotBeCaptured)
{
    // FF marks an unbound action; 1E would be A.
    load("Count=3\nUnbound=FF\nAdress1=0\nAdress2=1\nUnbound3=1E\nAdress3=2\n", "\xFF\x1E\x1E");
    // An unbound entry has an empty caption, unlike an entry whose key was taken, which shows
    // NoKeyCaption.
    EXPECT_EQ(rowView(table, 0).caption, "");
    EXPECT_EQ(rowView(table, 1).caption, "A");
    EXPECT_EQ(rowView(table, 2).caption, "") << "its own Unbound3";

    // Entries 1 and 2 both hold the byte 1E, but only entry 1 reads it as A, so it alone loses the
    // key.
    ASSERT_EQ(capture(0, Key{0x1E}), std::nullopt);
    EXPECT_EQ(rowView(table, 1).caption, NoKeyCaption);
    EXPECT_EQ(rowView(table, 2).caption, "") << "an unbound entry holds no key to lose";
    // Entry 1 needs a key again before the save at the end can go through.
    ASSERT_EQ(capture(1, Space), std::nullopt);
    EXPECT_TRUE(capture(2, Key{0x1E}).has_value()) << "A is what this entry's game reads as no key";
    // Entry 0 now holds A and entry 1 holds Space, 39. Entry 2 keeps the 1E it was loaded with,
    // since its capture was refused.
    EXPECT_EQ(written(), "\x1E\x39\x1E");
}

TEST_F(EncodedBindings, AValueThatStandsForNoKeyIsKeptAsItIs)
{
    // The two bytes read low byte first as BEEF, a value that has no key to name, so the caption
    // stays empty.
    load("Count=1\nEncoding=HidUsage\nBytes=2\nAdress1=0\n", std::string("\xEF\xBE", 2));
    EXPECT_EQ(rowView(table, 0).caption, "");
    table.acceptUnknownValues(); // the user's yes to writing a file that may not fit
    EXPECT_EQ(written(), std::string("\xEF\xBE", 2)) << "written back byte for byte";
}

TEST_F(EncodedBindings, EveryByteOfAnEntryMustLieInsideTheFile)
{
    // The check covers the entry's last byte and not just its offset: 0D plus 4 is 17, one past
    // the 16 bytes, while 0C plus 4 is exactly 16.
    EXPECT_EQ(testing::thrownMessage<ConfigurationError>(
                  [&] { load("Count=2\nLbl2=Use\nBytes=4\nAdress1=0\nAdress2=D\n", std::string(16, '\0')); }),
              "Entry 2 (\"Use\") has the offset $0000000D, so its 4 bytes end outside \"game.dat\" (16 bytes).");
    load("Count=1\nBytes=4\nAdress1=C\n", std::string(16, '\0'));
    EXPECT_EQ(table.entry(0).offset, 0xC) << "the last four bytes are inside";

    // The file shrinks after it was loaded, so the save has to measure it again. Entry 0 would
    // need byte 15, which is gone; the save throws, and the file is not grown to fit.
    files.files["game.dat"].resize(15);
    EXPECT_THROW((void)table.save(), FileIoError);
    EXPECT_EQ(files.files["game.dat"], std::string(15, '\0'));
}

TEST_F(EncodedBindings, AFailedWriteRestoresEveryByteOfEveryEntry)
{
    load("Count=2\nEncoding=HidUsage\nBytes=4\nAdress1=0\nAdress2=4\n",
         std::string("\x52\x00\x00\x00\x2C\x00\x00\x00", 8));
    ASSERT_EQ(capture(0, LeftCtrl), std::nullopt);
    ASSERT_EQ(capture(1, RightCtrl), std::nullopt);
    const std::string before = files.files["game.dat"];
    // The limit is counted from the writes already made, so that the failure falls within the
    // coming save.
    files.failWriteAfter = files.writes + 1;
    EXPECT_THROW((void)table.save(), FileIoError);
    EXPECT_EQ(files.files["game.dat"], before);
    // The failed save leaves the captured keys in the table, so saving again writes them: E0 and
    // E4 are the HID usages of left and right Ctrl.
    EXPECT_EQ(written(), std::string("\xE0\x00\x00\x00\xE4\x00\x00\x00", 8));
}

} // namespace
} // namespace keyvane
