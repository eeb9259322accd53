#include "core/platform/win32/KeyMessage.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

struct MessageCase {
    std::uint32_t lParam;
    Key key;
};

class KeyOfKeyMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(KeyOfKeyMessage, KeepsTheScanCodeAndTheExtendedFlagOnly)
{
    EXPECT_EQ(keyOfKeyMessage(static_cast<std::int32_t>(GetParam().lParam)), GetParam().key)
        << std::hex << GetParam().lParam;
}

INSTANTIATE_TEST_SUITE_P(Messages, KeyOfKeyMessage,
                         ::testing::Values(MessageCase{0x20380001, {0x38, false}}, // Alt held, as a system key
                                           MessageCase{0x21380001, {0x38, true}},  // right Alt
                                           MessageCase{0x00380005, {0x38, false}}, // a repeat count above 1
                                           MessageCase{0xC1380001, {0x38, true}},  // transition and previous state
                                           MessageCase{0x011D0001, {0x1D, true}},  // right Ctrl
                                           MessageCase{0x01450001,
                                                       {0x45, false}}, // Num Lock: Windows reports it extended
                                           MessageCase{0x00450001, {0x45, true}}, // Pause: Windows reports it plain
                                           MessageCase{0x00000001, {0x00, false}}));

TEST(KeyMessageParam, IsWhatKeyOfKeyMessageReadsBack)
{
    for (int slot = 0; slot < 512; ++slot) {
        const Key key = keyInSlot(static_cast<std::size_t>(slot));
        EXPECT_EQ(keyOfKeyMessage(keyMessageParam(key)), key) << slot;
    }
    EXPECT_EQ(keyMessageParam({0x45, false}), 0x01450000) << "Num Lock, named as Windows reports it";
}

} // namespace
} // namespace keyvane
