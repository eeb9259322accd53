#include "core/UsKeyNames.h"
#include "core/KeyTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace keyvane {
namespace {

Key keyOf(int scanCode, bool extended)
{
    return {static_cast<std::uint8_t>(scanCode), extended};
}

// What each name is, Windows' own names say: tests/platform/win32/UsKeyNamesAgreementTest.cpp.
TEST(UsKeyNames, EveryKeyOfTheTableIsNamedAndFoundByItsName)
{
    for (const KeyFacts& row : KeyTable) {
        if (row.naming == KeyNaming::None) {
            continue;
        }
        const std::string name = usKeyName(row.key);
        SCOPED_TRACE(std::to_string(row.key.scanCode) + (row.key.extended ? " extended" : ""));
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name, row.usName) << "a key is named by its own row";
        const auto named = usKeyNamed(name);
        ASSERT_TRUE(named.has_value()) << name;
        // Of the two "\" keys, the name stands for the main one.
        EXPECT_TRUE(*named == row.key || usKeyName(*named) == name) << name;
    }
}

TEST(UsKeyNames, AreFoundWithoutRegardToCase)
{
    EXPECT_EQ(usKeyNamed("right ctrl"), keyOf(0x1D, true));
    EXPECT_EQ(usKeyNamed("NUM 8"), keyOf(0x48, false));
    EXPECT_EQ(usKeyNamed("f13"), keyOf(0x64, false));
    EXPECT_EQ(usKeyNamed("\\"), keyOf(0x2B, false));
    for (const char* notAName : {"", "Right  Ctrl", "Ctrl ", "F25", "Control"}) {
        EXPECT_EQ(usKeyNamed(notAName), std::nullopt) << notAName;
    }
}

TEST(UsKeyNames, KeysWithoutANameGiveTheEmptyText)
{
    for (const Key key : {keyOf(0x00, false), keyOf(0x00, true), keyOf(0x1E, true), keyOf(0x59, false),
                          keyOf(0x7C, false), keyOf(0x7F, true), keyOf(0xFF, false), keyOf(0x20, true)}) {
        EXPECT_EQ(usKeyName(key), "") << std::hex << int{key.scanCode} << (key.extended ? " extended" : "");
    }
}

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
