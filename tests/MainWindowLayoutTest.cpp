#include "core/MainWindowLayout.h"

#include "design/MainWindowDesign.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace keyvane {
namespace {

using Design = MainWindowDesign;

int rightOf(const Rect& rect)
{
    return rect.left + rect.width;
}

int bottomOf(const Rect& rect)
{
    return rect.top + rect.height;
}

// Row `row` (from 0) of a table whose first row is `first`: the rows stand edge to edge.
Rect rowBelow(const Rect& first, int row)
{
    return {first.left, first.top + row * first.height, first.width, first.height};
}

bool overlap(const Rect& a, const Rect& b)
{
    return a.left < rightOf(b) && b.left < rightOf(a) && a.top < bottomOf(b) && b.top < bottomOf(a);
}

bool inside(const Rect& rect, int width, int height)
{
    return rect.left >= 0 && rect.top >= 0 && rightOf(rect) <= width && bottomOf(rect) <= height;
}

struct Case {
    int entries;
    int dpi;
    int clientWidth;
    int clientHeight;
    Rect firstLabel;
    Rect firstKeyButton;
    Rect helpButton;
    Rect writeButton;
};

// The window of `entries` rows as designed, at 96 DPI: the first row one row below the top,
// the bottom buttons a gap below the last row, and the bottom margin below them.
Case designed(int entries)
{
    const int buttonsTop = (entries + 1) * Design::RowHeight + Design::GapAboveButtons;
    return {entries,
            Dpi::Design,
            Design::ClientWidth,
            buttonsTop + Design::BottomButtonHeight + Design::BottomMargin,
            {Design::LabelLeft, Design::RowHeight, Design::LabelWidth, Design::RowHeight},
            {Design::KeyButtonLeft, Design::RowHeight, Design::KeyButtonWidth, Design::RowHeight},
            {Design::LabelLeft, buttonsTop, Design::BottomButtonWidth, Design::BottomButtonHeight},
            {Design::LabelLeft + 2 * Design::BottomButtonWidth, buttonsTop, Design::BottomButtonWidth,
             Design::BottomButtonHeight}};
}

TEST(MainWindowLayout, PlacesTheDesignAtTheScreensDpi)
{
    for (const Case& c :
         {designed(3), designed(1),
          Case{3, 120, 434, 121, {25, 20, 250, 20}, {266, 20, 150, 20}, {25, 88, 130, 20}, {285, 88, 130, 20}},
          Case{3, 144, 521, 146, {30, 24, 300, 24}, {320, 24, 180, 24}, {30, 105, 156, 24}, {342, 105, 156, 24}},
          Case{3, 192, 694, 194, {40, 32, 400, 32}, {426, 32, 240, 32}, {40, 140, 208, 32}, {456, 140, 208, 32}}}) {
        SCOPED_TRACE(std::to_string(c.entries) + " entries at " + std::to_string(c.dpi) + " DPI");
        const auto layout = layoutMainWindow(c.entries, std::nullopt, Dpi(c.dpi));
        EXPECT_FALSE(layout.scrolls);
        EXPECT_EQ(layout.clientWidth, c.clientWidth);
        EXPECT_EQ(layout.clientHeight, c.clientHeight);
        EXPECT_EQ(layout.rowHeight, c.firstKeyButton.height);
        ASSERT_EQ(layout.labels.size(), static_cast<std::size_t>(c.entries));
        ASSERT_EQ(layout.keyButtons.size(), static_cast<std::size_t>(c.entries));
        for (int row = 0; row < c.entries; ++row) {
            const auto index = static_cast<std::size_t>(row);
            EXPECT_EQ(layout.labels[index], rowBelow(c.firstLabel, row)) << "row " << row;
            EXPECT_EQ(layout.keyButtons[index], rowBelow(c.firstKeyButton, row)) << "row " << row;
        }
        EXPECT_EQ(layout.helpButton, c.helpButton);
        EXPECT_EQ(layout.writeButton, c.writeButton);
        // Cancel between the two, side by side.
        EXPECT_EQ(layout.cancelButton.left, rightOf(layout.helpButton));
        EXPECT_EQ(rightOf(layout.cancelButton), layout.writeButton.left);
        EXPECT_EQ(layout.cancelButton.top, layout.helpButton.top);
        EXPECT_EQ(layout.cancelButton.height, layout.helpButton.height);
    }
}

// What a user sees, for windows that stand in the screen and tables that scroll: every
// control inside the window (a row inside the scrolled rows), the rows' view above the
// bottom buttons, and no button or label over another. A key button lies over the unused
// end of its own label by design.
TEST(MainWindowLayout, EveryControlIsInsideTheWindowAndNoneCoversAnother)
{
    struct Window {
        int entries;
        std::optional<ScreenRoom> room;
        int dpi;
    };
    for (const Window& w : {Window{1, std::nullopt, 96}, Window{3, std::nullopt, 96}, Window{3, std::nullopt, 120},
                            Window{7, std::nullopt, 144}, Window{3, std::nullopt, 192},
                            Window{300, ScreenRoom{713, 17}, 96}, Window{300, ScreenRoom{701, 17}, 144},
                            Window{300, ScreenRoom{1000, 34}, 192}, Window{2, ScreenRoom{15, 17}, 96}}) {
        SCOPED_TRACE(std::to_string(w.entries) + " entries at " + std::to_string(w.dpi) + " DPI" +
                     (w.room ? ", in a room " + std::to_string(w.room->clientHeight) + " high" : ""));
        const auto layout = layoutMainWindow(w.entries, w.room, Dpi(w.dpi));
        const std::vector<Rect> bottomRow{layout.helpButton, layout.cancelButton, layout.writeButton};
        const int rowsWidth = layout.clientWidth - (layout.scrolls ? w.room->scrollBarWidth : 0);
        const int rowsHeight = layout.scrolls ? layout.rowsHeight : layout.clientHeight;
        if (layout.scrolls) {
            EXPECT_LE(layout.rowsViewHeight, layout.helpButton.top);
        }
        for (const Rect& button : bottomRow) {
            EXPECT_TRUE(inside(button, layout.clientWidth, layout.clientHeight));
        }
        for (std::size_t row = 0; row < layout.labels.size(); ++row) {
            const Rect& label = layout.labels[row];
            const Rect& key = layout.keyButtons[row];
            EXPECT_TRUE(inside(label, rowsWidth, rowsHeight)) << "label " << row;
            EXPECT_TRUE(inside(key, rowsWidth, rowsHeight)) << "key button " << row;
            EXPECT_LT(label.left, key.left) << "row " << row;
            if (row > 0) {
                EXPECT_GE(label.top, bottomOf(layout.labels[row - 1])) << "label " << row;
                EXPECT_GE(key.top, bottomOf(layout.keyButtons[row - 1])) << "key button " << row;
            }
            for (const Rect& button : layout.scrolls ? std::vector<Rect>{} : bottomRow) {
                EXPECT_FALSE(overlap(label, button)) << "label " << row;
                EXPECT_FALSE(overlap(key, button)) << "key button " << row;
            }
        }
        EXPECT_FALSE(overlap(layout.helpButton, layout.cancelButton));
        EXPECT_FALSE(overlap(layout.cancelButton, layout.writeButton));
        EXPECT_FALSE(overlap(layout.helpButton, layout.writeButton));
    }
}

TEST(MainWindowLayout, AWindowThatFitsTheScreenIsAsWithoutOne)
{
    for (const int entries : {1, 3, 58}) {
        const auto plain = layoutMainWindow(entries);
        // A room exactly as tall as the window holds it.
        const auto fitted = layoutMainWindow(entries, ScreenRoom{plain.clientHeight, 17});
        EXPECT_FALSE(fitted.scrolls);
        EXPECT_EQ(fitted.clientWidth, plain.clientWidth);
        EXPECT_EQ(fitted.clientHeight, plain.clientHeight);
        EXPECT_EQ(fitted.keyButtons, plain.keyButtons);
        EXPECT_EQ(fitted.writeButton, plain.writeButton);
        EXPECT_TRUE(layoutMainWindow(entries, ScreenRoom{plain.clientHeight - 1, 17}).scrolls) << entries;
    }
}

TEST(MainWindowLayout, ATableTallerThanTheScreenScrollsAboveTheBottomButtons)
{
    const auto layout = layoutMainWindow(300, ScreenRoom{713, 17});
    ASSERT_TRUE(layout.scrolls);
    EXPECT_EQ(layout.clientHeight, 713);
    EXPECT_EQ(layout.clientWidth, Design::ClientWidth + 17);
    // The bottom row stays where it would be in a window that tall, and keeps its widths.
    const int buttonsTop = 713 - Design::BottomMargin - Design::BottomButtonHeight;
    const auto bottomButton = [&](int index) {
        return Rect{Design::LabelLeft + index * Design::BottomButtonWidth, buttonsTop, Design::BottomButtonWidth,
                    Design::BottomButtonHeight};
    };
    EXPECT_EQ(layout.helpButton, bottomButton(0));
    EXPECT_EQ(layout.cancelButton, bottomButton(1));
    EXPECT_EQ(layout.writeButton, bottomButton(2));
    EXPECT_EQ(layout.rowsViewHeight, buttonsTop - Design::GapAboveButtons);
    // Every row lies in the scrolled content, the last one at its bottom.
    EXPECT_EQ(layout.rowsHeight, Design::RowHeight * 301);
    EXPECT_EQ(layout.keyButtons[299],
              (Rect{Design::KeyButtonLeft, Design::RowHeight * 300, Design::KeyButtonWidth, Design::RowHeight}));
    EXPECT_EQ(layout.keyButtons[299].top + layout.keyButtons[299].height, layout.rowsHeight);
}

TEST(MainWindowLayout, AScreenTooSmallForOneRowStillGetsAWholeBottomRow)
{
    const auto layout = layoutMainWindow(2, ScreenRoom{15, 17});
    const auto oneRow = layoutMainWindow(1);
    ASSERT_TRUE(layout.scrolls);
    EXPECT_EQ(layout.clientHeight, oneRow.clientHeight);
    EXPECT_EQ(layout.writeButton.top, oneRow.writeButton.top);
}

TEST(MainWindowLayout, AScaledTableScrollsWithinTheRoomAndScrollsByAScaledRow)
{
    // At 192 DPI every measure is twice the design's.
    const auto layout = layoutMainWindow(300, ScreenRoom{1000, 34}, Dpi(192));
    ASSERT_TRUE(layout.scrolls);
    EXPECT_EQ(layout.clientHeight, 1000);
    EXPECT_EQ(layout.clientWidth, 2 * Design::ClientWidth + 34);
    EXPECT_EQ(layout.rowHeight, 2 * Design::RowHeight);
    EXPECT_EQ(layout.rowsHeight, 2 * Design::RowHeight * 301);
    EXPECT_EQ(layout.writeButton.top + layout.writeButton.height + 2 * Design::BottomMargin, 1000);
    EXPECT_EQ(layout.rowsViewHeight + 2 * Design::GapAboveButtons, layout.writeButton.top);
    // An odd room at 150%: the client area never grows past it.
    EXPECT_LE(layoutMainWindow(300, ScreenRoom{701, 17}, Dpi(144)).clientHeight, 701);
}

} // namespace
} // namespace keyvane
