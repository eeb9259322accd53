/*
 * Takes each demo folder through the program's own path: its Keyvane.ini becomes a Configuration,
 * a BindingTable loads the demo's target file with it, and the captions of the rows are compared
 * in entry order. The files are read from disk through the system reader and file system, while
 * the key names come from a test double, so the captions don't depend on the keyboard layout of
 * the machine.
 */
#include "core/BindingTable.h"
#include "core/RowView.h"
#include "tests/support/FakePlatform.h"

#include <gtest/gtest.h>

#include <vector>

namespace keyvane {
namespace {

struct Demo {
    const char* folder;
    const char* target;
    const char* title;
    std::vector<std::string> captions; // on a US layout
    // Pins where the list ends: the last entry of the first demo lies at 0x3A, that is byte 58.
    std::int32_t lastOffset;
};

class Demos : public ::testing::TestWithParam<Demo> {};

// The demos are what a new user sees first: each must load as its comments say.
TEST_P(Demos, LoadAsTheirCommentsSay)
{
    const Demo& demo = GetParam();
    const std::string folder = std::string(KEYVANE_EXAMPLES_DIR) + "/" + demo.folder;
    const Configuration configuration(systemProfileReader(), folder + "/Keyvane.ini");
    EXPECT_EQ(configuration.formName(), demo.title);

    const testing::UsKeyNames us;
    BindingTable table(systemFileSystem(), us);
    table.load(configuration, folder + "/" + demo.target);
    std::vector<std::string> captions;
    for (std::size_t i = 0; i < table.entryCount(); ++i) {
        captions.push_back(rowView(table, i).caption);
    }
    // Comparing whole lists checks the number and order of the entries too, so a missing row fails
    // as a wrong name does.
    EXPECT_EQ(captions, demo.captions);
    EXPECT_EQ(table.entries().back().offset, demo.lastOffset);
}

INSTANTIATE_TEST_SUITE_P(Examples, Demos,
                         ::testing::Values(Demo{"demo",
                                                "controls.dat",
                                                "Tunnel Runner - Controls",
                                                {"W", "S", "A", "D", "Space", "Ctrl", "Right Ctrl", "E", "R", "Tab"},
                                                0x3A},
                                           Demo{"sdl-demo",
                                                "input.cfg",
                                                "Orbit Drifter - Controls",
                                                {"W", "A", "D", "Space", "Shift", "Tab", "Esc"},
                                                0x28}));

} // namespace
} // namespace keyvane
