#include "core/MainWindowLayout.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

TEST(MainWindowLayout, ThreeEntries)
{
    const auto layout = layoutMainWindow(3);
    EXPECT_EQ(layout.windowWidth, 353);
    EXPECT_EQ(layout.windowHeight, 122);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(layout.labels[static_cast<std::size_t>(n)], (Rect{20, 16 * n, 200, 16}));
        EXPECT_EQ(layout.keyButtons[static_cast<std::size_t>(n)], (Rect{213, 16 * n, 120, 16}));
    }
    EXPECT_EQ(layout.button3, (Rect{20, 70, 104, 16}));
    EXPECT_EQ(layout.button1, (Rect{124, 70, 104, 16}));
    EXPECT_EQ(layout.button2, (Rect{228, 70, 104, 16}));
}

TEST(MainWindowLayout, OneEntry)
{
    const auto layout = layoutMainWindow(1);
    EXPECT_EQ(layout.windowWidth, 353);
    EXPECT_EQ(layout.windowHeight, 90);
    EXPECT_EQ(layout.button3.top, 38);
    EXPECT_EQ(layout.labels.size(), 2u);
}

} // namespace
} // namespace keyvane
