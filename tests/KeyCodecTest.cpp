#include "core/KeyCodec.h"
#include "tests/support/FakePlatform.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

TEST(KeyCodec, DecodeThenEncodeGivesBackEveryByte)
{
    for (int b = 0; b < 256; ++b) {
        const auto keyByte = static_cast<std::uint8_t>(b);
        const std::int32_t keyValue = decodeKeyByte(keyByte);
        EXPECT_EQ(keyValue & 0xFFFF, 0) << b;
        EXPECT_EQ((keyValue >> 16) & 0xFF, b & 0x7F) << b;
        EXPECT_EQ((keyValue >> 24) & 1, b >> 7) << b;
        EXPECT_EQ(encodeKeyByte(keyValue + 1), keyByte) << b;
    }
}

TEST(KeyCodec, DecodesTheExamples)
{
    EXPECT_EQ(decodeKeyByte(0x1D), 0x001D0000);
    EXPECT_EQ(decodeKeyByte(0x9D), 0x011D0000);
    EXPECT_EQ(decodeKeyByte(0x00), 0);
}

struct EncodeCase {
    std::uint32_t heldValue;
    std::uint8_t expected;
};

class EncodeAnyValue : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeAnyValue, KeepsScanCodeAndExtendedFlag)
{
    EXPECT_EQ(encodeKeyByte(static_cast<std::int32_t>(GetParam().heldValue)), GetParam().expected)
        << std::hex << GetParam().heldValue;
}

INSTANTIATE_TEST_SUITE_P(Values, EncodeAnyValue,
                         ::testing::Values(EncodeCase{0x20380001, 0x38}, // Alt held, not extended
                                           EncodeCase{0x21380001, 0xB8}, // Alt held, extended
                                           EncodeCase{0x00380001, 0x38},
                                           EncodeCase{0x00380005, 0x38}, // repeat count above 1
                                           EncodeCase{0x40380001, 0x38}, // previous key state
                                           EncodeCase{0xC1380001, 0xB8}, // transition and previous state
                                           EncodeCase{0x00B80001, 0xB8}, // scan code with bit 7: bit 23 xor bit 24
                                           EncodeCase{0x01B80001, 0x38}, EncodeCase{0x00000001, 0x00},
                                           EncodeCase{0x00000000, 0x7F},   // -1 is $FFFFFFFF: ($FF + 128 * $FF) mod 256
                                           EncodeCase{0x80000000, 0x7F},   // $7FFFFFFF: bits 23 and 24 both set
                                           EncodeCase{0xFFFFFFFF, 0x7F})); // $FFFFFFFE

TEST(KeyCodec, NumLockAndPauseFollowTheKeyboard)
{
    const testing::UsKeyNames names;
    // Windows delivers Num Lock with the extended flag and Pause without.
    const std::int32_t numLockDown = 0x01450001;
    const std::int32_t pauseDown = 0x00450001;
    EXPECT_EQ(encodeKeyByte(heldValueFromKeyDown(numLockDown)), 0x45);
    EXPECT_EQ(encodeKeyByte(heldValueFromKeyDown(pauseDown)), 0xC5);
    EXPECT_EQ(keyName(names, heldValueFromKeyDown(numLockDown)), "Num Lock");
    EXPECT_EQ(keyName(names, heldValueFromKeyDown(pauseDown)), "Pause");
    EXPECT_EQ(keyName(names, decodeKeyByte(0x45)), "Num Lock");
    EXPECT_EQ(keyName(names, decodeKeyByte(0xC5)), "Pause");
}

TEST(KeyCodec, OtherKeysPassUnchanged)
{
    const testing::UsKeyNames names;
    EXPECT_EQ(heldValueFromKeyDown(0x011D0001), 0x011D0001);
    EXPECT_EQ(heldValueFromKeyDown(0x201E0001), 0x201E0001);
    EXPECT_EQ(keyName(names, decodeKeyByte(0x9D)), "Right Ctrl");
    EXPECT_EQ(keyName(names, decodeKeyByte(0x1D)), "Ctrl");
}

} // namespace
} // namespace keyvane
