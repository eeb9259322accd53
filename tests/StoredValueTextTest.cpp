#include "core/StoredValueText.h"
#include "core/RowView.h"
#include "core/UsKeyNames.h"
#include "tests/support/Capture.h"
#include "tests/support/FakeFileSystem.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/ShownColours.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

struct ValueCase {
    std::int32_t offset;
    KeyStorage storage;
    std::uint32_t value;
    std::string text;
};

class StoredValueTextOf : public ::testing::TestWithParam<ValueCase> {};

TEST_P(StoredValueTextOf, ShowsOffsetBytesAndMeaning)
{
    const ValueCase& each = GetParam();
    const testing::UsKeyNames names;
    const KeyCodec codec(names);
    EXPECT_EQ(storedValueText(codec, each.offset, each.storage, each.value), each.text);
}

constexpr KeyStorage Default{};
constexpr KeyStorage Hid4{KeyEncoding::HidUsage, 4, 0};
constexpr KeyStorage Sdl2{KeyEncoding::Sdl1Key, 2, 0};
constexpr KeyStorage ScanCode4{KeyEncoding::ScanCode, 4, 0};
constexpr KeyStorage Plain1{KeyEncoding::PlainScanCode, 1, 0xFF};

INSTANTIATE_TEST_SUITE_P(
    Values, StoredValueTextOf,
    ::testing::Values(ValueCase{0x1F, Default, 0x9D, "offset $0000001F, byte 9D: scan code 1D, extended"},
                      ValueCase{0x1F, Default, 0x1D, "offset $0000001F, byte 1D: scan code 1D"},
                      ValueCase{0, Default, 0x00, "offset $00000000, byte 00: unbound"},
                      ValueCase{0, Default, 0x80, "offset $00000000: unknown value 80"},
                      ValueCase{0x7FFFFFFF, Default, 0xFF, "offset $7FFFFFFF: unknown value FF"},
                      ValueCase{0x40, Hid4, 0x52, "offset $00000040, bytes 52 00 00 00 (HidUsage): Up"},
                      ValueCase{0x40, Sdl2, 0x0111, "offset $00000040, bytes 11 01 (Sdl1Key): Up"},
                      ValueCase{0x40, Hid4, 0xDEADBEEF, "offset $00000040 (HidUsage): unknown value EF BE AD DE"},
                      ValueCase{0x8, ScanCode4, 0xC8,
                                "offset $00000008, bytes C8 00 00 00 (ScanCode): scan code 48, extended"},
                      ValueCase{0x8, Plain1, 0x48, "offset $00000008, byte 48 (PlainScanCode): Up"},
                      ValueCase{0x8, Plain1, 0xFF, "offset $00000008, byte FF (PlainScanCode): unbound"}));

// Two bindings at offsets 3 and 5 of a small file, holding W and Up.
class EntryStoredValueText : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reader.texts["Keyvane.ini"] = "[Settings]\nCount=2\nLbl1=Jump\nAdress1=3\nLbl2=Duck\nAdress2=5\n";
        files.files["game.dat"] = std::string("\0\0\0\x11\0\xC8\0", 7);
        table.load(Configuration(reader, "Keyvane.ini"), "game.dat");
    }

    testing::FakeProfileReader reader;
    testing::FakeFileSystem files;
    testing::UsKeyNames names;
    BindingTable table{files, names};
};

TEST_F(EntryStoredValueText, FollowsACaptureAndKeepsTheByteOfASweptEntry)
{
    EXPECT_EQ(storedValueText(table, 0), "offset $00000003, byte 11: scan code 11");
    EXPECT_EQ(storedValueText(table, 1), "offset $00000005, byte C8: scan code 48, extended");

    table.startCapture(0);
    EXPECT_EQ(storedValueText(table, 0), "offset $00000003, byte 11: scan code 11") << "waiting: still the stored byte";

    EXPECT_EQ(testing::captureKey(table, 0, {0x1D, true}), std::nullopt);
    EXPECT_EQ(storedValueText(table, 0), "offset $00000003, byte 9D: scan code 1D, extended");

    // Up again on entry 1 takes it from entry 2, which keeps its byte but shows "No Key".
    EXPECT_EQ(testing::captureKey(table, 0, {0x48, true}), std::nullopt);
    ASSERT_EQ(rowView(table, 1).caption, NoKeyCaption);
    EXPECT_EQ(storedValueText(table, 0), "offset $00000003, byte C8: scan code 48, extended");
    EXPECT_EQ(storedValueText(table, 1), "offset $00000005, byte C8: scan code 48, extended");
}

TEST_F(EntryStoredValueText, RowsTellAScreenReaderTheActionAndTheKeyOrState)
{
    EXPECT_EQ(rowView(table, 0).accessibleName, "Jump: W");
    table.startCapture(1);
    EXPECT_EQ(rowView(table, 1).accessibleName, "Duck: waiting for a key");
    EXPECT_FALSE(rowView(table, 0).enabled) << "no click while a capture waits";
    EXPECT_EQ(table.keyDown({0x11, false}), std::nullopt);
    EXPECT_EQ(rowView(table, 1).accessibleName, "Duck: W");
    EXPECT_EQ(rowView(table, 0).accessibleName, "Jump: no key");
    EXPECT_EQ(rowView(table, 0).colour, testing::Red);
    EXPECT_TRUE(rowView(table, 0).enabled);
}

// A layout that has no name for W, as layouts may leave a key unnamed.
class NoNameForW final : public KeyboardLayout {
  public:
    std::string keyName(Key key) const override { return key == Key{0x11} ? "" : usKeyName(key); }
};

TEST(RowOfOneEntry, SaysWhyItsButtonIsEmpty)
{
    struct Case {
        const char* settings;
        std::string bytes;
        const char* caption;
        const char* spoken;
    };
    const Case cases[] = {
        {"", "\x39", "Space", "Jump: Space"},
        {"", std::string(1, '\0'), "", "Jump: unbound"},
        {"Unbound=FF\n", "\xFF", "", "Jump: unbound"},
        {"Unbound=FF\n", std::string(1, '\0'), "", "Jump: unknown value 00"},
        {"Encoding=HidUsage\nBytes=2\n", "\xEF\xBE", "", "Jump: unknown value EF BE"},
        {"", "\x11", "", "Jump: a key without a name"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.spoken);
        testing::FakeProfileReader reader;
        testing::FakeFileSystem files;
        const NoNameForW names;
        BindingTable table{files, names};
        reader.texts["Keyvane.ini"] = std::string("[Settings]\nCount=1\nLbl1=Jump\nAdress1=0\n") + each.settings;
        files.files["game.dat"] = each.bytes;
        table.load(Configuration(reader, "Keyvane.ini"), "game.dat");
        EXPECT_EQ(rowView(table, 0).caption, each.caption);
        EXPECT_EQ(rowView(table, 0).accessibleName, each.spoken);
        EXPECT_EQ(rowView(table, 0).colour, testing::WindowColour);
    }
}

} // namespace
} // namespace keyvane
