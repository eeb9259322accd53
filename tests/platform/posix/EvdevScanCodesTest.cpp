/*
 * Checks the mapping from Linux input codes to keys from three sides: against the key table's own
 * rows, against the codes that equal the scan code, and against key names for the others. The
 * first test follows the table, while the other two take their expectations from the Linux
 * constants and so can catch a wrong row.
 */
#include "core/platform/posix/EvdevScanCodes.h"
#include "core/KeyTable.h"
#include "core/UsKeyNames.h"

#include <gtest/gtest.h>

#include <linux/input-event-codes.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace keyvane {
namespace {

TEST(EvdevScanCodes, EachInputCodeOfTheTableGivesItsOwnRowsKey)
{
    std::set<std::uint16_t> seen;
    for (const KeyFacts& row : KeyTable) {
        // Zero marks a row without an input code; several rows may have it, so it must not count
        // as a duplicate.
        if (row.evdevCode != 0) {
            // A code shared by two rows could lead back to only one of them, so the set reports
            // the clash itself.
            EXPECT_TRUE(seen.insert(row.evdevCode).second) << "two rows give input code " << row.evdevCode;
            EXPECT_EQ(keyOfEvdev(row.evdevCode), row.key) << row.evdevCode;
        }
    }
}

TEST(EvdevScanCodes, KeysThatLinuxNumbersByTheirScanCodeKeepIt)
{
    std::vector<int> codes{KEY_102ND, KEY_F11, KEY_F12};
    // The loop covers codes 1 to 83 without a gap; the three listed above lie beyond it.
    for (int code = KEY_ESC; code <= KEY_KPDOT; ++code) {
        codes.push_back(code);
    }
    for (const int code : codes) {
        EXPECT_EQ(keyOfEvdev(static_cast<std::uint32_t>(code)), (Key{static_cast<std::uint8_t>(code), false})) << code;
    }
}

TEST(EvdevScanCodes, OtherKeysAreTheKeysOfTheirNames)
{
    std::vector<std::pair<int, std::string>> cases{
        {KEY_KPENTER, "Num Enter"},
        {KEY_RIGHTCTRL, "Right Ctrl"},
        {KEY_KPSLASH, "Num /"},
        {KEY_SYSRQ, "Prnt Scrn"},
        {KEY_RIGHTALT, "Right Alt"},
        {KEY_HOME, "Home"},
        {KEY_UP, "Up"},
        {KEY_PAGEUP, "Page Up"},
        {KEY_LEFT, "Left"},
        {KEY_RIGHT, "Right"},
        {KEY_END, "End"},
        {KEY_DOWN, "Down"},
        {KEY_PAGEDOWN, "Page Down"},
        {KEY_INSERT, "Insert"},
        {KEY_DELETE, "Delete"},
        {KEY_PAUSE, "Pause"},
        {KEY_LEFTMETA, "Left Windows"},
        {KEY_RIGHTMETA, "Right Windows"},
        {KEY_COMPOSE, "Application"},
    };
    // F13 to F24 have consecutive codes, so i runs from 0 to 11 and the last case is "F24".
    for (int i = 0; i <= KEY_F24 - KEY_F13; ++i) {
        cases.emplace_back(KEY_F13 + i, "F" + std::to_string(13 + i));
    }
    for (const auto& [code, name] : cases) {
        EXPECT_EQ(usKeyName(keyOfEvdev(static_cast<std::uint32_t>(code))), name) << code;
    }
}

} // namespace
} // namespace keyvane
