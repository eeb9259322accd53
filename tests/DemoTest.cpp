#include "core/BindingTable.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

// The demo is what a new user sees first: it must load as its comments say.
TEST(Demo, LoadsTheTenControlsOfTheMadeUpGame)
{
    const std::string folder = KEYVANE_DEMO_DIR;
    const Configuration configuration(systemProfileReader(), folder + "/Keyvane.ini");
    EXPECT_EQ(configuration.formName(), "Tunnel Runner - Controls");

    BindingTable table(systemFileSystem(), systemKeyboardLayout());
    table.load(configuration, folder + "/controls.dat");
    ASSERT_EQ(table.entryCount(), 10u);
    EXPECT_EQ(table.entry(0).label, "Move forward");
    EXPECT_EQ(table.entry(9).offset, 0x3A);
    for (const BindingEntry& entry : table.entries()) {
        EXPECT_FALSE(entry.caption.empty()) << entry.label << " holds a named key";
    }
}

} // namespace
} // namespace keyvane
