/*
 * Exercises BindingTable from load through key capture to save, over fake files, a fake profile
 * reader and fixed key names. An entry moves between three states that show in its row: as stored,
 * newly captured, or swept to "No Key" when another entry takes its byte. Saving is refused while
 * a swept entry remains, and a save that fails should leave the file's bytes as they were. The
 * fixture prepares the input but does not load it, so a test can first change the configuration or
 * the game file.
 */
#include "core/BindingTable.h"
#include "core/Errors.h"
#include "core/RowView.h"
#include "core/UsKeyNames.h"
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
using testing::UsKeyNames;

// Five bindings over a 16-byte file: W, A, S, D and Space at offsets 2, 4, 6, 8, 10.
class BindingTableTest : public ::testing::Test {
  protected:
    // Addresses in the configuration are hexadecimal, so Adress5=a is offset 10.
    void SetUp() override
    {
        reader.texts["Keyvane.ini"] = "[Settings]\nCount=5\n"
                                      "Lbl1=Forward\nAdress1=2\nLbl2=Left\nAdress2=4\nLbl3=Back\nAdress3=6\n"
                                      "Lbl4=Right\nAdress4=8\nLbl5=Jump\nAdress5=a\n";
        // The filler differs from the key bytes used in these tests, so a write to a wrong offset
        // shows up when the file is compared with original.
        original = std::string(16, '\xEE');
        original[2] = '\x11';
        original[4] = '\x1E';
        original[6] = '\x1F';
        original[8] = '\x20';
        original[10] = '\x39';
        files.files["game.dat"] = original;
    }

    // Call this after any change to reader or files that the load should see.
    void load() { table.load(Configuration(reader, "Keyvane.ini"), "game.dat"); }

    // Expects the key to bring no message, whether or not a capture is pending.
    void press(Key key) { EXPECT_EQ(table.keyDown(key), std::nullopt); }

    // Entries by the numbers users see, from 1.
    void startCapture(std::size_t number) { table.startCapture(number - 1); }
    // The numbers start at 1 and the table's indexes at 0, so entry 3 is index 2. Calls made
    // directly on table need the index.
    [[nodiscard]] const BindingEntry& entry(std::size_t number) const { return table.entry(number - 1); }
    [[nodiscard]] RowView row(std::size_t number) const { return rowView(table, number - 1); }

    // Runs a whole capture for one entry and expects it to be accepted; other entries holding the
    // same key are swept by it.
    void capture(std::size_t number, Key key) { EXPECT_EQ(testing::captureKey(table, number - 1, key), std::nullopt); }
    // Returns the message rather than checking it, so that a test can also expect a refusal.
    std::optional<UserMessage> assign(std::size_t number, Key key) { return table.assign(number - 1, key); }

    // The captions in entry order, so one comparison shows both the change made and that the other
    // rows kept theirs.
    [[nodiscard]] std::vector<std::string> captions() const
    {
        std::vector<std::string> all;
        for (std::size_t i = 0; i < table.entryCount(); ++i) {
            all.push_back(rowView(table, i).caption);
        }
        return all;
    }

    FakeProfileReader reader;
    FakeFileSystem files;
    UsKeyNames names;
    // Must stay below files and names: members are built in the order they are declared, and the
    // table is given both.
    BindingTable table{files, names};
    // The game file as SetUp made it, for comparing after a save.
    std::string original;
};

TEST_F(BindingTableTest, LoadShowsEveryEntryAsStored)
{
    load();
    EXPECT_EQ(table.entryCount(), 5u);
    EXPECT_EQ(table.captureIndex(), std::nullopt);
    EXPECT_EQ(table.targetFileName(), "game.dat");
    std::vector<std::int32_t> offsets;
    for (const BindingEntry& each : table.entries()) {
        offsets.push_back(each.offset);
    }
    EXPECT_EQ(offsets, (std::vector<std::int32_t>{2, 4, 6, 8, 10}));
    EXPECT_EQ(captions(), (std::vector<std::string>{"W", "A", "S", "D", "Space"}));
    EXPECT_EQ(entry(1).label, "Forward");
    EXPECT_EQ(entry(1).value, 0x11u);
    EXPECT_EQ(row(1).colour, testing::WindowColour);
    EXPECT_TRUE(table.buttonsEnabled());
    // The five bytes are read through a single opening of the file, not one for each entry.
    EXPECT_EQ(files.opens, 1) << "one open for the whole load";
    EXPECT_EQ(files.openNow, 0);
}

TEST_F(BindingTableTest, CaptureWaitsThenTakesTheKey)
{
    load();
    startCapture(3);
    EXPECT_EQ(table.captureIndex(), 2u);
    EXPECT_EQ(row(3).caption, "???");
    EXPECT_EQ(row(3).colour, testing::Lime);
    EXPECT_FALSE(table.buttonsEnabled());

    // The second member marks the extended key of a pair. It sets the top bit of the stored byte,
    // so 1D becomes 9D.
    press(Key{0x1D, true});
    EXPECT_EQ(table.captureIndex(), std::nullopt);
    EXPECT_TRUE(table.buttonsEnabled());
    EXPECT_EQ(row(3).caption, "Right Ctrl");
    EXPECT_EQ(row(3).colour, testing::SkyBlue);
    EXPECT_EQ(entry(3).value, 0x9Du);
}

TEST_F(BindingTableTest, TakingAnotherEntrysKeySweepsIt)
{
    load();
    // Entry 4 held D, byte 20, and loses it at once, before anything is saved.
    capture(2, Key{0x20}); // entry 2 takes D from entry 4
    EXPECT_EQ(captions(), (std::vector<std::string>{"W", "D", "S", "No Key", "Space"}));
    EXPECT_EQ(row(4).colour, testing::Red);
    EXPECT_EQ(entry(4).value, 0x20u) << "a swept entry keeps its old value";
    EXPECT_EQ(row(2).colour, testing::SkyBlue);

    // a new capture of another key for entry 2 leaves entry 4 swept
    capture(2, Key{0x1E});
    // Entry 2 has gone back to A, so D is free again, but a sweep is not undone: entry 4 needs a
    // capture of its own.
    EXPECT_EQ(row(4).caption, "No Key");
    EXPECT_EQ(row(4).colour, testing::Red);

    capture(4, Key{0x20});
    EXPECT_EQ(row(4).caption, "D");
    EXPECT_EQ(row(4).colour, testing::SkyBlue);
}

// assign takes the same path of sweeping and colouring as a capture, but needs no click first. It
// also ends a capture that another entry is waiting in, and checks the key before changing a row.
TEST_F(BindingTableTest, AssignGivesAKeyWithoutACaptureByTheSameRules)
{
    load();
    EXPECT_EQ(assign(1, Key{0x20}), std::nullopt); // entry 1 takes D from entry 4
    EXPECT_EQ(captions(), (std::vector<std::string>{"D", "A", "S", "No Key", "Space"}));
    EXPECT_EQ(row(1).colour, testing::SkyBlue);
    EXPECT_EQ(row(4).colour, testing::Red);
    // Entry 4 is still swept, so the file must not be written yet.
    EXPECT_EQ(table.save().outcome, WriteOutcome::Refused);

    // A pending capture ends: its entry is as it was before the click.
    startCapture(2);
    // The key goes to entry 4, although entry 2 is the one waiting for a key.
    EXPECT_EQ(assign(4, Key{0x2C}), std::nullopt);
    EXPECT_EQ(table.captureIndex(), std::nullopt);
    EXPECT_TRUE(table.buttonsEnabled());
    EXPECT_EQ(row(2).caption, "A");
    EXPECT_EQ(row(2).colour, testing::WindowColour);
    EXPECT_EQ(row(4).caption, "Z");

    // A key the entry cannot store changes nothing.
    EXPECT_NE(assign(3, Key{0x00}), std::nullopt) << "it would store 00, the game's \"no key\"";
    EXPECT_EQ(captions(), (std::vector<std::string>{"D", "A", "S", "Z", "Space"}));
    EXPECT_EQ(row(3).colour, testing::WindowColour);
    // This calls the table itself, where the five entries have indexes 0 to 4, so 5 is one past
    // the last.
    EXPECT_THROW((void)table.assign(5, Key{0x11}), std::out_of_range) << "entries are counted from 0";
}

// The sweep must pass over the capturing entry, or taking its own key again would leave it with
// "No Key".
TEST_F(BindingTableTest, RecapturingTheSameKeyChangesNoOther)
{
    load();
    capture(1, Key{0x11});
    EXPECT_EQ(captions(), (std::vector<std::string>{"W", "A", "S", "D", "Space"}));
}

TEST_F(BindingTableTest, DuplicatesFromTheFileStayUntilACapture)
{
    // Changed before load, as the table takes its values from the file at that moment.
    files.files["game.dat"][4] = '\x11'; // entries 1 and 2 both hold W
    load();
    EXPECT_EQ(captions(), (std::vector<std::string>{"W", "W", "S", "D", "Space"}));
    press(Key{0x11}); // no capture pending: nothing named W is swept
    EXPECT_EQ(captions(), (std::vector<std::string>{"W", "W", "S", "D", "Space"}));
    // One capture sweeps every other holder of the byte, not just the first one found.
    capture(3, Key{0x11});
    EXPECT_EQ(captions(), (std::vector<std::string>{"No Key", "No Key", "W", "D", "Space"}));
}

// Byte 00 has no name, so its caption is empty. That is not the same as "No Key": the entry was
// not swept, and it must not block a save.
TEST_F(BindingTableTest, AnUnboundEntrySurvivesKeyDownsWithoutACaptureAndIsWrittenBackUnchanged)
{
    files.files["game.dat"][6] = '\x00'; // an action the game leaves unbound: no key name
    load();
    EXPECT_EQ(row(3).caption, "");
    // The list includes 00, the very byte entry 3 holds, and still nothing may change because no
    // capture is pending.
    for (const Key key : {Key{0x0F} /* Tab */, Key{0x1E}, Key{0x00}, Key{0x38} /* Alt */}) {
        press(key);
    }
    EXPECT_EQ(captions(), (std::vector<std::string>{"W", "A", "", "D", "Space"}));
    EXPECT_EQ(row(3).colour, testing::WindowColour);

    capture(1, Key{0x2C}); // a capture of another key leaves it alone too
    EXPECT_EQ(row(3).caption, "");
    // Written, not Refused: an empty caption does not count as a lost key.
    ASSERT_EQ(table.save().outcome, WriteOutcome::Written);
    EXPECT_EQ(files.files["game.dat"][6], '\x00');
}

// Names keys as Wine does after X11 key symbols: both keys of each pair alike.
class PairNamesAlike final : public KeyboardLayout {
  public:
    // Takes the US name and, if it is the second of a listed pair, returns the first: "Right Ctrl"
    // becomes "Ctrl". Other names pass through unchanged.
    std::string keyName(Key key) const override
    {
        const std::string name = usKeyName(key);
        for (const auto& [left, right] :
             {std::pair{"Ctrl", "Right Ctrl"}, std::pair{"Shift", "Right Shift"}, std::pair{"Alt", "Right Alt"},
              std::pair{"Num Lock", "Pause"}, std::pair{"Num 8", "Up"}, std::pair{"Enter", "Num Enter"}}) {
            if (name == right) {
                return left;
            }
        }
        return name;
    }
};

// Sweeping must compare stored bytes, not names. Entry 1 holds the first key of a pair, entry 2
// captures the second, and although both then show the same caption, entry 1 must keep its key.
TEST(BindingTableSweep, KeysThatShareANameButNotAByteStayBound)
{
    struct Pair {
        const char* name;
        std::uint8_t first;
        Key second;
        // For an extended key this is the code plus 80 in hexadecimal, as in 48 and C8. Right
        // Shift has a code of its own, 36, and no such mark.
        std::uint8_t secondByte;
    };
    const Pair pairs[] = {
        {"left and right Ctrl", 0x1D, Key{0x1D, true}, 0x9D}, {"left and right Shift", 0x2A, Key{0x36}, 0x36},
        {"left and right Alt", 0x38, Key{0x38, true}, 0xB8},  {"Num Lock and Pause", 0x45, Key{0x45, true}, 0xC5},
        {"keypad 8 and Up", 0x48, Key{0x48, true}, 0xC8},     {"Enter and keypad Enter", 0x1C, Key{0x1C, true}, 0x9C},
    };
    // Reader, files and table are made anew for each pair, so one pair's capture cannot affect the
    // next.
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.name);
        FakeProfileReader reader;
        reader.texts["Keyvane.ini"] = "[Settings]\nCount=2\nAdress1=0\nAdress2=1\n";
        FakeFileSystem files;
        files.files["game.dat"] = std::string{static_cast<char>(pair.first), '\x39'};
        PairNamesAlike names;
        BindingTable table(files, names);
        table.load(Configuration(reader, "Keyvane.ini"), "game.dat");

        EXPECT_EQ(testing::captureKey(table, 1, pair.second), std::nullopt);
        EXPECT_EQ(rowView(table, 1).caption, rowView(table, 0).caption) << "the names are alike";
        EXPECT_EQ(rowView(table, 0).colour, testing::WindowColour) << "entry 1 keeps its key";
        // A wrongly swept entry 1 would make this Refused, and the bytes below would not be
        // reached.
        ASSERT_EQ(table.save().outcome, WriteOutcome::Written);
        EXPECT_EQ(files.files["game.dat"],
                  (std::string{static_cast<char>(pair.first), static_cast<char>(pair.secondByte)}));
    }
}

// The opposite check: an equal byte is swept, an equal name alone is not. Entry 1 holds 9D, the
// byte being captured, while entry 3 holds 1D, which this layout gives the same name.
TEST(BindingTableSweep, AKeyCapturedTwiceIsTakenFromTheOtherWhateverItsName)
{
    FakeProfileReader reader;
    reader.texts["Keyvane.ini"] = "[Settings]\nCount=3\nAdress1=0\nAdress2=1\nAdress3=2\n";
    FakeFileSystem files;
    // The length keeps the string at exactly three bytes, one for each entry.
    files.files["game.dat"] = std::string("\x9D\x39\x1D", 3); // right Ctrl, Space, left Ctrl
    PairNamesAlike names;
    BindingTable table(files, names);
    table.load(Configuration(reader, "Keyvane.ini"), "game.dat");

    EXPECT_EQ(testing::captureKey(table, 1, Key{0x1D, true}), std::nullopt);
    EXPECT_EQ(rowView(table, 0).caption, "No Key");
    EXPECT_EQ(rowView(table, 2).caption, "Ctrl") << "the left Ctrl is another byte";
}

TEST_F(BindingTableTest, WriteIsRefusedWhileAnEntryHasNoKey)
{
    load();
    // Gives entry 1 the key A, which sweeps entry 2 and so blocks the save.
    capture(1, Key{0x1E});
    const WriteResult result = table.save();
    EXPECT_EQ(result.outcome, WriteOutcome::Refused);
    // The wording is compared exactly, so a change to it in the program needs a change here.
    EXPECT_EQ(result.message.value().text, "You have \"No Key\". Write not possible!!!");
    EXPECT_EQ(result.message.value().caption, "Warning!!!");
    EXPECT_EQ(result.message.value().icon, MessageIcon::Warning);
    EXPECT_EQ(files.files["game.dat"], original);
    // The refusal comes before any byte is written.
    EXPECT_EQ(files.writes, 0);
}

TEST_F(BindingTableTest, WriteStoresEveryEntryInPlace)
{
    load();
    // None of the three new keys is held by another entry, so nothing is swept and the save can go
    // ahead. Up is extended: 48 is stored as C8.
    capture(1, Key{0x48, true}); // Up
    capture(5, Key{0x38});       // Alt
    capture(3, Key{0x45});       // Num Lock
    const WriteResult result = table.save();
    EXPECT_EQ(result.outcome, WriteOutcome::Written);
    EXPECT_EQ(result.message.value().text, "Successfully writed. Play the Game!!!");
    EXPECT_EQ(result.message.value().caption, "Success!!!");
    EXPECT_EQ(result.message.value().icon, MessageIcon::Information);

    std::string expected = original;
    expected[2] = '\xC8';
    expected[6] = '\x45';
    expected[10] = '\x38';
    EXPECT_EQ(files.files["game.dat"], expected);
    // Five entries, five writes, although just three keys changed.
    EXPECT_EQ(files.writes, 5) << "every entry is written, changed or not";
    EXPECT_EQ(files.openNow, 0);
}

TEST_F(BindingTableTest, UnchangedWriteRewritesTheSameBytes)
{
    load();
    EXPECT_EQ(table.save().outcome, WriteOutcome::Written);
    EXPECT_EQ(files.files["game.dat"], original);
    EXPECT_EQ(files.writes, 5);
}

// When two entries name the same offset, both are written in entry order and the later one stays.
TEST_F(BindingTableTest, SharedOffsetKeepsTheLaterEntrysByte)
{
    // Moves entry 3 from offset 6 to offset 2, where entry 1 is. The 9 is the length of
    // "Adress3=6".
    reader.texts["Keyvane.ini"].replace(reader.texts["Keyvane.ini"].find("Adress3=6"), 9, "Adress3=2");
    load();
    capture(1, Key{0x2C}); // Z
    capture(3, Key{0x2D}); // X, at the same offset
    ASSERT_EQ(table.save().outcome, WriteOutcome::Written);
    EXPECT_EQ(files.files["game.dat"][2], '\x2D');
}

TEST_F(BindingTableTest, FailedWriteLeavesTheFileAsItWas)
{
    load();
    capture(1, Key{0x2C});
    capture(2, Key{0x2D});
    capture(3, Key{0x2E});
    // From failing at the first write to failing at the last of five, so the file must come back
    // both when nothing and when four bytes had been written.
    for (int failAt : {0, 1, 2, 4}) {
        // The limit counts from the fake's start, and earlier rounds have already added writes, so
        // it is set from the current total.
        files.failWriteAfter = files.writes + failAt;
        EXPECT_THROW((void)table.save(), FileIoError) << "failing after " << failAt << " writes";
        EXPECT_EQ(files.files["game.dat"], original) << "failing after " << failAt << " writes";
        EXPECT_EQ(files.openNow, 0);
    }
}

TEST_F(BindingTableTest, FailedFlushRestoresTheOriginalBytes)
{
    load();
    capture(1, Key{0x2C});
    // One flush fails and later ones work, so the old bytes can be put back and the second save
    // below succeeds.
    files.failFlushOnce = true;
    testing::expectThrowWithMessage<FileIoError>([&] { (void)table.save(); }, "nothing was written");
    EXPECT_EQ(files.files["game.dat"], original);
    EXPECT_EQ(row(1).caption, "Z") << "the table stays as it was, ready for another try";
    EXPECT_EQ(table.save().outcome, WriteOutcome::Written);
    EXPECT_EQ(files.files["game.dat"][2], '\x2C');
}

TEST_F(BindingTableTest, FailedRestoreSaysTheFileMayBeDamaged)
{
    load();
    capture(1, Key{0x2C});
    // Here every flush fails, the one after putting the old bytes back included, so the table can
    // no longer promise that nothing was written and the message must say so.
    files.failFlush = true;
    testing::expectThrowWithMessage<FileIoError>([&] { (void)table.save(); }, "may be damaged");
}

// Saving opens the file anew, so a file that loaded well can still fail here, and the save must
// not create it again.
TEST_F(BindingTableTest, WriteFailsCleanlyWhenTheFileIsHeldOrGone)
{
    load();
    files.failOpen = true;
    EXPECT_THROW((void)table.save(), FileOpenError);
    files.failOpen = false;
    files.files.erase("game.dat");
    EXPECT_THROW((void)table.save(), FileOpenError);
    EXPECT_TRUE(files.files.find("game.dat") == files.files.end()) << "never created";
}

TEST_F(BindingTableTest, WriteRefusesAFileThatShrankBelowAnOffset)
{
    load();
    // Nine bytes leave offsets 0 to 8. Entries 1 to 4 still fit, and entry 5 at offset 10 does
    // not.
    files.files["game.dat"].resize(9);
    const std::string shrunk = files.files["game.dat"];
    testing::expectThrowWithMessage<FileIoError>([&] { (void)table.save(); }, "Entry 5 (\"Jump\")");
    EXPECT_EQ(files.files["game.dat"], shrunk) << "nothing written, the size unchanged";
    // All offsets are checked before the first write; otherwise four entries would already have
    // been stored when the fifth failed.
    EXPECT_EQ(files.writes, 0);
}

// An address as typed in the configuration, and the same offset as the error shows it, padded to
// eight hexadecimal digits.
struct OutsideCase {
    const char* address;
    const char* shownOffset;
};

class OffsetOutsideFile : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(OffsetOutsideFile, IsRefusedAtLoadNamingTheEntry)
{
    FakeProfileReader reader;
    reader.texts["Keyvane.ini"] =
        std::string("[Settings]\nCount=2\nLbl1=Fire\nAdress1=0\nLbl2=Use\nAdress2=") + GetParam().address + "\n";
    FakeFileSystem files;
    files.files["game.dat"] = std::string(16, '\x1E');
    const UsKeyNames names;
    BindingTable table(files, names);
    EXPECT_EQ(testing::thrownMessage<ConfigurationError>(
                  [&] { table.load(Configuration(reader, "Keyvane.ini"), "game.dat"); }),
              std::string("Entry 2 (\"Use\") has the offset ") + GetParam().shownOffset +
                  ", which lies outside \"game.dat\" (16 bytes).");
    // The first entry is valid, yet it is not kept either: a load takes all entries or none.
    EXPECT_EQ(table.entryCount(), 0u) << "a failed load leaves the table as it was";
    EXPECT_EQ(files.openNow, 0);
}

// The file has 16 bytes. Hexadecimal 10 is 16, the first offset past the end, and 11 is 17.
INSTANTIATE_TEST_SUITE_P(Offsets, OffsetOutsideFile,
                         ::testing::Values(OutsideCase{"10", "$00000010"}, OutsideCase{"11", "$00000011"}));

TEST(BindingTableLoad, LastByteOfTheFileIsInside)
{
    FakeProfileReader reader;
    reader.texts["Keyvane.ini"] = "[Settings]\nCount=1\nAdress1=F\n";
    FakeFileSystem files;
    // Fifteen zero bytes put 9D at offset 15, which is the F of the address and the last byte of
    // the file.
    files.files["game.dat"] = std::string(15, '\0') + "\x9D";
    const UsKeyNames names;
    BindingTable table(files, names);
    table.load(Configuration(reader, "Keyvane.ini"), "game.dat");
    EXPECT_EQ(rowView(table, 0).caption, "Right Ctrl");
    // The configuration gives no Lbl1, so the entry gets the default label.
    EXPECT_EQ(table.entry(0).label, "Noname");
}

TEST(BindingTableLoad, ErrorsOfTheConfigurationAndTheFileReachTheCaller)
{
    FakeProfileReader reader;
    FakeFileSystem files;
    files.files["game.dat"] = std::string(16, '\0');
    const UsKeyNames names;
    BindingTable table(files, names);

    // The bad text belongs to entry 2 and is quoted with the "$" in front; the valid entry before
    // it does not let the load succeed.
    reader.texts["Keyvane.ini"] = "[Settings]\nCount=3\nAdress1=1\nAdress2=xyz\n";
    EXPECT_EQ(
        testing::thrownMessage<ConversionError>([&] { table.load(Configuration(reader, "Keyvane.ini"), "game.dat"); }),
        "'$xyz' is not a valid integer value");
    reader.texts["Keyvane.ini"] = "[Settings]\n";
    EXPECT_THROW(table.load(Configuration(reader, "Keyvane.ini"), "game.dat"), ConfigurationError);
    // The configuration is now valid, so the error must come from opening the target.
    reader.texts["Keyvane.ini"] = "[Settings]\nCount=1\n";
    EXPECT_THROW(table.load(Configuration(reader, "Keyvane.ini"), "absent.dat"), FileOpenError);
    EXPECT_EQ(files.openNow, 0);
}

// No entry has an address, so all 2000 fall back to offset 0 and share the file's single byte, 01,
// which is Esc. Index 1999 is the last entry.
TEST(BindingTableLoad, LargestCountLoads)
{
    FakeProfileReader reader;
    reader.texts["Keyvane.ini"] = "[Settings]\nCount=2000\n";
    FakeFileSystem files;
    files.files["game.dat"] = "\x01";
    const UsKeyNames names;
    BindingTable table(files, names);
    table.load(Configuration(reader, "Keyvane.ini"), "game.dat");
    EXPECT_EQ(table.entryCount(), 2000u);
    EXPECT_EQ(rowView(table, 1999).caption, "Esc");
}

} // namespace
} // namespace keyvane
