#include "core/MainWindowLayout.h"

#include <algorithm>

namespace keyvane {
namespace {

constexpr int Margin = 10;
constexpr int RowHeight = 16;
constexpr int LabelWidth = 200;
constexpr int KeyButtonWidth = 120;
constexpr int BottomButtonHeight = 16;
// Between the last row and the bottom buttons when the window fits.
constexpr int GapAboveButtons = 6;
// The smallest window: one row.
constexpr int MinimumWindowHeight = RowHeight * (1 + 4) + Margin;

int bottomRowTop(int windowHeight)
{
    return windowHeight - 2 * BottomButtonHeight - 2 * Margin;
}

} // namespace

MainWindowLayout layoutMainWindow(int entryCount, std::optional<ScreenRoom> room)
{
    MainWindowLayout layout;
    // The first row stands one row below the top.
    for (int row = 0; row < entryCount; ++row) {
        const int top = (row + 1) * RowHeight;
        layout.labels.push_back({2 * Margin, top, LabelWidth, RowHeight});
        layout.keyButtons.push_back({LabelWidth + Margin + 3, top, KeyButtonWidth, RowHeight});
    }
    layout.windowWidth = LabelWidth + Margin + 3 + Margin + KeyButtonWidth + Margin;
    layout.windowHeight = RowHeight * (entryCount + 4) + Margin;

    // The bottom buttons keep their widths and places across the window.
    const int width = (layout.windowWidth - 4 * Margin) / 3;
    if (room && layout.windowHeight > room->workAreaHeight) {
        layout.scrolls = true;
        layout.windowWidth += room->scrollBarWidth;
        layout.windowHeight = std::max(room->workAreaHeight, MinimumWindowHeight);
        layout.rowsViewHeight = bottomRowTop(layout.windowHeight) - GapAboveButtons;
        layout.rowsHeight = RowHeight * (entryCount + 1);
    }
    const int top = bottomRowTop(layout.windowHeight);
    layout.helpButton = {2 * Margin, top, width, BottomButtonHeight};
    layout.cancelButton = {layout.helpButton.left + width, top, width, BottomButtonHeight};
    layout.writeButton = {layout.cancelButton.left + width, top, width, BottomButtonHeight};
    return layout;
}

} // namespace keyvane
