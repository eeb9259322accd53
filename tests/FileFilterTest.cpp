#include "core/FileFilter.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

TEST(FileFilter, SplitsDescriptionAndPatternPairs)
{
    EXPECT_EQ(parseFileFilter("*.*|*.*"), (std::vector<FileFilter>{{"*.*", "*.*"}}));
    EXPECT_EQ(parseFileFilter("Game data (*.dat)|*.dat|All files|*.*"),
              (std::vector<FileFilter>{{"Game data (*.dat)", "*.dat"}, {"All files", "*.*"}}));
    EXPECT_EQ(parseFileFilter("Saves|*.sav;*.bak"), (std::vector<FileFilter>{{"Saves", "*.sav;*.bak"}}));
    EXPECT_EQ(parseFileFilter("*.exe"), (std::vector<FileFilter>{{"*.exe", "*.exe"}}));
    EXPECT_EQ(parseFileFilter(""), std::vector<FileFilter>{});
    EXPECT_EQ(parseFileFilter("Data|*.dat|"), (std::vector<FileFilter>{{"Data", "*.dat"}}));
}

} // namespace
} // namespace keyvane
