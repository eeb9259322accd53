#include "core/MainWindowLayout.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

TEST(MainWindowLayout, ThreeEntries)
{
    const auto layout = layoutMainWindow(3);
    EXPECT_EQ(layout.clientWidth, 347);
    EXPECT_EQ(layout.clientHeight, 97);
    EXPECT_EQ(layout.rowHeight, 16);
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
    EXPECT_EQ(layout.clientWidth, 347);
    EXPECT_EQ(layout.clientHeight, 65);
    EXPECT_EQ(layout.helpButton.top, 38);
    EXPECT_EQ(layout.labels.size(), 1u);
}

TEST(MainWindowLayout, AWindowThatFitsTheScreenIsAsWithoutOne)
{
    // 58 rows make a client area of 977 pixels: it fits a room of 977.
    for (const int entries : {1, 3, 58}) {
        const auto plain = layoutMainWindow(entries);
        const auto fitted = layoutMainWindow(entries, ScreenRoom{977, 17});
        EXPECT_FALSE(fitted.scrolls);
        EXPECT_EQ(fitted.clientWidth, plain.clientWidth);
        EXPECT_EQ(fitted.clientHeight, plain.clientHeight);
        EXPECT_EQ(fitted.keyButtons, plain.keyButtons);
        EXPECT_EQ(fitted.writeButton, plain.writeButton);
    }
    EXPECT_TRUE(layoutMainWindow(58, ScreenRoom{976, 17}).scrolls);
}

TEST(MainWindowLayout, ATableTallerThanTheScreenScrollsAboveTheBottomButtons)
{
    const auto layout = layoutMainWindow(300, ScreenRoom{713, 17});
    ASSERT_TRUE(layout.scrolls);
    EXPECT_EQ(layout.clientHeight, 713);
    EXPECT_EQ(layout.clientWidth, 347 + 17);
    // The bottom row stays where it would be in a window that tall, and keeps its widths.
    EXPECT_EQ(layout.helpButton, (Rect{20, 713 - 27, 104, 16}));
    EXPECT_EQ(layout.cancelButton, (Rect{124, 713 - 27, 104, 16}));
    EXPECT_EQ(layout.writeButton, (Rect{228, 713 - 27, 104, 16}));
    EXPECT_EQ(layout.rowsViewHeight, 713 - 27 - 6);
    // Every row lies in the scrolled content, the last one at its bottom.
    EXPECT_EQ(layout.rowsHeight, 16 * 301);
    EXPECT_EQ(layout.keyButtons[299], (Rect{213, 16 * 300, 120, 16}));
    EXPECT_EQ(layout.keyButtons[299].top + layout.keyButtons[299].height, layout.rowsHeight);
}

TEST(MainWindowLayout, AScreenTooSmallForOneRowStillGetsAWholeBottomRow)
{
    const auto layout = layoutMainWindow(2, ScreenRoom{15, 17});
    ASSERT_TRUE(layout.scrolls);
    EXPECT_EQ(layout.clientHeight, 65);
    EXPECT_EQ(layout.writeButton.top, 38);
}

TEST(MainWindowLayout, ScalesTheDesignToTheScreensDpi)
{
    struct Case {
        int dpi;
        int clientWidth;
        int clientHeight;
        Rect firstKeyButton;
        Rect writeButton;
    };
    for (const Case& c : {Case{96, 347, 97, {213, 16, 120, 16}, {228, 70, 104, 16}},
                          Case{120, 434, 121, {266, 20, 150, 20}, {285, 88, 130, 20}},
                          Case{144, 521, 146, {320, 24, 180, 24}, {342, 105, 156, 24}},
                          Case{192, 694, 194, {426, 32, 240, 32}, {456, 140, 208, 32}}}) {
        const auto layout = layoutMainWindow(3, std::nullopt, Dpi(c.dpi));
        EXPECT_EQ(layout.clientWidth, c.clientWidth) << c.dpi;
        EXPECT_EQ(layout.clientHeight, c.clientHeight) << c.dpi;
        EXPECT_EQ(layout.keyButtons[0], c.firstKeyButton) << c.dpi;
        EXPECT_EQ(layout.writeButton, c.writeButton) << c.dpi;
        EXPECT_EQ(layout.rowHeight, c.firstKeyButton.height) << c.dpi;
        // Rows stay edge to edge, and the bottom buttons side by side.
        EXPECT_EQ(layout.keyButtons[1].top, layout.keyButtons[0].top + layout.keyButtons[0].height) << c.dpi;
        EXPECT_EQ(layout.cancelButton.left + layout.cancelButton.width, layout.writeButton.left) << c.dpi;
    }
}

TEST(MainWindowLayout, AScaledTableScrollsWithinTheRoomAndScrollsByAScaledRow)
{
    const auto layout = layoutMainWindow(300, ScreenRoom{1000, 34}, Dpi(192));
    ASSERT_TRUE(layout.scrolls);
    EXPECT_EQ(layout.clientHeight, 1000);
    EXPECT_EQ(layout.clientWidth, 694 + 34);
    EXPECT_EQ(layout.rowHeight, 32);
    EXPECT_EQ(layout.rowsHeight, 32 * 301);
    EXPECT_EQ(layout.writeButton.top + layout.writeButton.height + 22, 1000);
    EXPECT_EQ(layout.rowsViewHeight + 12, layout.writeButton.top);
    // An odd room at 150%: the client area never grows past it.
    EXPECT_LE(layoutMainWindow(300, ScreenRoom{701, 17}, Dpi(144)).clientHeight, 701);
}

} // namespace
} // namespace keyvane
