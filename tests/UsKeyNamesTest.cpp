#include "core/UsKeyNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace keyvane {
namespace {

Key keyOf(int scanCode, bool extended)
{
    return {static_cast<std::uint8_t>(scanCode), extended};
}

struct NameCase {
    int scanCode;
    bool extended;
    std::string name;
};

class UsKeyName : public ::testing::TestWithParam<NameCase> {};

TEST_P(UsKeyName, IsWhatWindowsShows)
{
    EXPECT_EQ(usKeyName(keyOf(GetParam().scanCode, GetParam().extended)), GetParam().name)
        << std::hex << GetParam().scanCode << (GetParam().extended ? " extended" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Layout, UsKeyName,
    ::testing::Values(NameCase{0x01, false, "Esc"}, NameCase{0x02, false, "1"}, NameCase{0x0B, false, "0"},
                      NameCase{0x0C, false, "-"}, NameCase{0x0D, false, "="}, NameCase{0x0E, false, "Backspace"},
                      NameCase{0x0F, false, "Tab"}, NameCase{0x10, false, "Q"}, NameCase{0x1A, false, "["},
                      NameCase{0x1B, false, "]"}, NameCase{0x1C, false, "Enter"}, NameCase{0x1C, true, "Num Enter"},
                      NameCase{0x1D, false, "Ctrl"}, NameCase{0x1D, true, "Right Ctrl"}, NameCase{0x1E, false, "A"},
                      NameCase{0x27, false, ";"}, NameCase{0x28, false, "'"}, NameCase{0x29, false, "`"},
                      NameCase{0x2A, false, "Shift"}, NameCase{0x2B, false, "\\"}, NameCase{0x2C, false, "Z"},
                      NameCase{0x32, false, "M"}, NameCase{0x35, false, "/"}, NameCase{0x35, true, "Num /"},
                      NameCase{0x36, false, "Right Shift"}, NameCase{0x37, false, "Num *"},
                      NameCase{0x37, true, "Prnt Scrn"}, NameCase{0x38, false, "Alt"},
                      NameCase{0x38, true, "Right Alt"}, NameCase{0x39, false, "Space"},
                      NameCase{0x3A, false, "Caps Lock"}, NameCase{0x3B, false, "F1"}, NameCase{0x44, false, "F10"},
                      NameCase{0x45, false, "Num Lock"}, NameCase{0x45, true, "Pause"},
                      NameCase{0x46, false, "Scroll Lock"}, NameCase{0x46, true, "Break"},
                      NameCase{0x47, false, "Num 7"}, NameCase{0x47, true, "Home"}, NameCase{0x48, false, "Num 8"},
                      NameCase{0x48, true, "Up"}, NameCase{0x4A, false, "Num -"}, NameCase{0x4E, false, "Num +"},
                      NameCase{0x50, true, "Down"}, NameCase{0x52, true, "Insert"}, NameCase{0x53, false, "Num Del"},
                      NameCase{0x53, true, "Delete"}, NameCase{0x54, false, "Sys Req"}, NameCase{0x56, false, "\\"},
                      NameCase{0x57, false, "F11"}, NameCase{0x58, false, "F12"}, NameCase{0x5B, true, "Left Windows"},
                      NameCase{0x5C, true, "Right Windows"}, NameCase{0x5D, true, "Application"},
                      NameCase{0x7C, false, "F13"}, NameCase{0x87, false, "F24"},
                      // no name: the empty text
                      NameCase{0x00, false, ""}, NameCase{0x00, true, ""}, NameCase{0x1E, true, ""},
                      NameCase{0x59, false, ""}, NameCase{0x7F, true, ""}, NameCase{0xFF, false, ""}));

TEST(UsKeyNames, LeftAndRightKeysAreTold)
{
    // The duplicate rule compares names: distinct keys must not share one.
    std::set<std::string> seen;
    for (int code = 0; code < 0x80; ++code) {
        for (bool extended : {false, true}) {
            const std::string name = usKeyName(keyOf(code, extended));
            if (!name.empty() && name != "\\") {
                EXPECT_TRUE(seen.insert(name).second) << "twice: " << name;
            }
        }
    }
}

} // namespace
} // namespace keyvane
