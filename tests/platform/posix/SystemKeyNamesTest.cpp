#include "core/platform/KeyboardLayout.h"

#include <gtest/gtest.h>

// Run once with XKB_DEFAULT_LAYOUT=de and once with a layout that does not exist: the
// environment comes before any keyboard settings of the machine.
namespace keyvane {
namespace {

Key keyValue(std::uint8_t scanCode)
{
    return {scanCode, false};
}

TEST(SystemKeyNames, FollowTheKeyboardSettings)
{
    EXPECT_EQ(systemKeyboardLayout().keyName(keyValue(0x1A)), "Ü");
    EXPECT_EQ(systemKeyboardLayout().keyName(keyValue(0x15)), "Z");
    EXPECT_EQ(systemKeyboardLayout().keyName(keyValue(0x1D)), "Ctrl");
}

TEST(SystemKeyNames, AreUsNamesWhenTheSettingsMakeNoKeymap)
{
    EXPECT_EQ(systemKeyboardLayout().keyName(keyValue(0x1A)), "[");
    EXPECT_EQ(systemKeyboardLayout().keyName(keyValue(0x56)), "\\") << "as the US table names it";
    EXPECT_EQ(systemKeyboardLayout().keyName(keyValue(0x1D)), "Ctrl");
}

} // namespace
} // namespace keyvane
