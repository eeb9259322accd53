#include "core/KeyByteText.h"
#include "tests/support/FakeFileSystem.h"
#include "tests/support/FakePlatform.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

struct ByteCase {
    std::int32_t offset;
    std::uint8_t keyByte;
    std::string text;
};

class KeyByteTextOf : public ::testing::TestWithParam<ByteCase> {};

TEST_P(KeyByteTextOf, ShowsOffsetByteScanCodeAndFlag)
{
    EXPECT_EQ(keyByteText(GetParam().offset, GetParam().keyByte), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Bytes, KeyByteTextOf,
                         ::testing::Values(ByteCase{0x1F, 0x9D, "offset $0000001F, byte 9D: scan code 1D, extended"},
                                           ByteCase{0x1F, 0x1D, "offset $0000001F, byte 1D: scan code 1D"},
                                           ByteCase{0, 0x00, "offset $00000000, byte 00: scan code 00"},
                                           ByteCase{0, 0x80, "offset $00000000, byte 80: scan code 00, extended"},
                                           ByteCase{0x7FFFFFFF, 0xFF,
                                                    "offset $7FFFFFFF, byte FF: scan code 7F, extended"},
                                           ByteCase{0xABCDE, 0x7F, "offset $000ABCDE, byte 7F: scan code 7F"}));

// Two bindings at offsets 3 and 5 of a small file, holding W and Up.
class EntryKeyByteText : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reader.texts["Keyvane.ini"] = "[Settings]\nCount=2\nAdress1=3\nAdress2=5\n";
        files.files["game.dat"] = std::string("\0\0\0\x11\0\xC8\0", 7);
        table.load(Configuration(reader, "Keyvane.ini"), "game.dat");
    }

    void capture(std::int32_t entry, std::int32_t keyValue)
    {
        table.startCapture(entry);
        table.keyDown(keyValue);
    }

    testing::FakeProfileReader reader;
    testing::FakeFileSystem files;
    testing::UsKeyNames names;
    BindingTable table{files, names};
};

TEST_F(EntryKeyByteText, ShowsTheStoredBytesAfterTheLoad)
{
    EXPECT_EQ(keyByteText(table, 1), "offset $00000003, byte 11: scan code 11");
    EXPECT_EQ(keyByteText(table, 2), "offset $00000005, byte C8: scan code 48, extended");
}

TEST_F(EntryKeyByteText, FollowsACaptureAndKeepsTheByteOfASweptEntry)
{
    table.startCapture(1);
    EXPECT_EQ(keyByteText(table, 1), "offset $00000003, byte 11: scan code 11") << "waiting: still the stored byte";

    // Right Ctrl with Alt held and a repeat count: only the scan code and the flag count.
    capture(1, 0x211D0003);
    EXPECT_EQ(keyByteText(table, 1), "offset $00000003, byte 9D: scan code 1D, extended");

    // Up again on entry 1 takes it from entry 2, which keeps its byte but shows "No Key".
    capture(1, 0x01480001);
    ASSERT_EQ(table.entry(2).caption, NoKeyCaption);
    EXPECT_EQ(keyByteText(table, 1), "offset $00000003, byte C8: scan code 48, extended");
    EXPECT_EQ(keyByteText(table, 2), "offset $00000005, byte C8: scan code 48, extended");

    // Windows reports Num Lock as extended; the byte follows the keyboard.
    capture(2, 0x01450001);
    EXPECT_EQ(keyByteText(table, 2), "offset $00000005, byte 45: scan code 45");
}

} // namespace
} // namespace keyvane
