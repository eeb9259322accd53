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
    ASSERT_EQ(table.entryCount(), 10);
    EXPECT_EQ(table.entry(1).label, "Move forward");
    EXPECT_EQ(table.keyAddresses()[10], 0x3A);
    for (std::int32_t n = 1; n <= table.entryCount(); ++n) {
        EXPECT_FALSE(table.entry(n).caption.empty()) << "entry " << n << " holds a named key";
    }
}

} // namespace
} // namespace keyvane
