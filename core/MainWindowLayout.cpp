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
    layout.labels.resize(static_cast<std::size_t>(entryCount) + 1);
    layout.keyButtons.resize(static_cast<std::size_t>(entryCount) + 1);
    for (int n = 1; n <= entryCount; ++n) {
        const auto row = static_cast<std::size_t>(n);
        layout.labels[row] = {2 * Margin, n * RowHeight, LabelWidth, RowHeight};
        layout.keyButtons[row] = {LabelWidth + Margin + 3, n * RowHeight, KeyButtonWidth, RowHeight};
    }
    const Rect& lastButton = layout.keyButtons.back();
    layout.windowWidth = lastButton.left + Margin + lastButton.width + Margin;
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
    layout.button3 = {2 * Margin, top, width, BottomButtonHeight};
    layout.button1 = {layout.button3.left + width, top, width, BottomButtonHeight};
    layout.button2 = {layout.button1.left + width, top, width, BottomButtonHeight};
    return layout;
}

} // namespace keyvane
