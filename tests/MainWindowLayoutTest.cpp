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
        EXPECT_EQ(layout.labels[static_cast<std::size_t>(n - 1)], (Rect{20, 16 * n, 200, 16}));
        EXPECT_EQ(layout.keyButtons[static_cast<std::size_t>(n - 1)], (Rect{213, 16 * n, 120, 16}));
    }
    EXPECT_EQ(layout.helpButton, (Rect{20, 70, 104, 16}));
    EXPECT_EQ(layout.cancelButton, (Rect{124, 70, 104, 16}));
    EXPECT_EQ(layout.writeButton, (Rect{228, 70, 104, 16}));
}

TEST(MainWindowLayout, OneEntry)
{
    const auto layout = layoutMainWindow(1);
    EXPECT_EQ(layout.windowWidth, 353);
    EXPECT_EQ(layout.windowHeight, 90);
    EXPECT_EQ(layout.helpButton.top, 38);
    EXPECT_EQ(layout.labels.size(), 1u);
}

TEST(MainWindowLayout, AWindowThatFitsTheScreenIsAsWithoutOne)
{
    // 58 rows make a window of 1002 pixels: it fits a work area of 1002.
    for (const int entries : {1, 3, 58}) {
        const auto plain = layoutMainWindow(entries);
        const auto fitted = layoutMainWindow(entries, ScreenRoom{1002, 17});
        EXPECT_FALSE(fitted.scrolls);
        EXPECT_EQ(fitted.windowWidth, plain.windowWidth);
        EXPECT_EQ(fitted.windowHeight, plain.windowHeight);
        EXPECT_EQ(fitted.keyButtons, plain.keyButtons);
        EXPECT_EQ(fitted.writeButton, plain.writeButton);
    }
}

TEST(MainWindowLayout, ATableTallerThanTheScreenScrollsAboveTheBottomButtons)
{
    const auto layout = layoutMainWindow(300, ScreenRoom{738, 17});
    ASSERT_TRUE(layout.scrolls);
    EXPECT_EQ(layout.windowHeight, 738);
    EXPECT_EQ(layout.windowWidth, 353 + 17);
    // The bottom row stays where it would be in a window that tall, and keeps its widths.
    EXPECT_EQ(layout.helpButton, (Rect{20, 738 - 52, 104, 16}));
    EXPECT_EQ(layout.cancelButton, (Rect{124, 738 - 52, 104, 16}));
    EXPECT_EQ(layout.writeButton, (Rect{228, 738 - 52, 104, 16}));
    EXPECT_EQ(layout.rowsViewHeight, 738 - 52 - 6);
    // Every row lies in the scrolled content, the last one at its bottom.
    EXPECT_EQ(layout.rowsHeight, 16 * 301);
    EXPECT_EQ(layout.keyButtons[299], (Rect{213, 16 * 300, 120, 16}));
    EXPECT_EQ(layout.keyButtons[299].top + layout.keyButtons[299].height, layout.rowsHeight);
}

TEST(MainWindowLayout, AScreenTooSmallForOneRowStillGetsAWholeBottomRow)
{
    const auto layout = layoutMainWindow(2, ScreenRoom{40, 17});
    ASSERT_TRUE(layout.scrolls);
    EXPECT_EQ(layout.windowHeight, 90);
    EXPECT_EQ(layout.writeButton.top, 38);
}

} // namespace
} // namespace keyvane
