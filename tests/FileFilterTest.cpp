/*
 * Checks how a filter string, with its descriptions and patterns parted by bars, is split into
 * pairs, and how a string is judged to be written in full pairs. The splitter takes looser input
 * than the check accepts: "*.exe" gives a filter but doesn't count as written in pairs.
 */
#include "core/FileFilter.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

TEST(FileFilter, SplitsDescriptionAndPatternPairs)
{
    EXPECT_EQ(parseFileFilter("*.*|*.*"), (std::vector<FileFilter>{{"*.*", "*.*"}}));
    EXPECT_EQ(parseFileFilter("Game data (*.dat)|*.dat|All files|*.*"),
              (std::vector<FileFilter>{{"Game data (*.dat)", "*.dat"}, {"All files", "*.*"}}));
    // A semicolon doesn't split: it joins several patterns within one filter.
    EXPECT_EQ(parseFileFilter("Saves|*.sav;*.bak"), (std::vector<FileFilter>{{"Saves", "*.sav;*.bak"}}));
    // A part without a partner serves as both description and pattern.
    EXPECT_EQ(parseFileFilter("*.exe"), (std::vector<FileFilter>{{"*.exe", "*.exe"}}));
    EXPECT_EQ(parseFileFilter(""), std::vector<FileFilter>{});
    EXPECT_EQ(parseFileFilter("Data|*.dat|"), (std::vector<FileFilter>{{"Data", "*.dat"}}));
}

TEST(FileFilter, IsWrittenInPairsOnlyWithEveryPartGiven)
{
    struct Case {
        const char* filter;
        bool inPairs;
    };
    // An even number of parts is not enough: "Data|" has two, but the second is empty.
    const Case cases[] = {
        {"*.*|*.*", true},
        {"Controls (*.dat)|*.dat|All files|*.*", true},
        {"Controls|*.dat|All", false},
        {"*.exe", false},
        {"", false},
        {"Data|", false},
        {"|*.dat", false},
        {"Data|*.dat||*.*", false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(isWrittenInPairs(each.filter), each.inPairs) << each.filter;
    }
}

} // namespace
} // namespace keyvane
