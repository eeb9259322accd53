#include "core/MainWindowLayout.h"

#include <algorithm>

namespace keyvane {
namespace {

// The 96-DPI design.
constexpr int Margin = 10;
constexpr int RowHeight = 16;
constexpr int LabelWidth = 200;
constexpr int KeyButtonLeft = 2 * Margin + LabelWidth - 7; // over the label's end
constexpr int KeyButtonWidth = 120;
constexpr int RightMargin = 14;
constexpr int BottomButtonHeight = 16;
constexpr int BottomMargin = 11;
// Between the last row and the bottom buttons.
constexpr int GapAboveButtons = 6;
constexpr int ClientWidth = KeyButtonLeft + KeyButtonWidth + RightMargin;

// The first row stands one row below the top.
constexpr int rowTop(int row)
{
    return (row + 1) * RowHeight;
}

constexpr int clientHeightFor(int rowCount)
{
    return rowTop(rowCount) + GapAboveButtons + BottomButtonHeight + BottomMargin;
}

} // namespace

MainWindowLayout layoutMainWindow(int entryCount, std::optional<ScreenRoom> room, Dpi dpi)
{
    MainWindowLayout layout;
    layout.rowHeight = dpi.scale(RowHeight);
    for (int row = 0; row < entryCount; ++row) {
        layout.labels.push_back(dpi.scale(Rect{2 * Margin, rowTop(row), LabelWidth, RowHeight}));
        layout.keyButtons.push_back(dpi.scale(Rect{KeyButtonLeft, rowTop(row), KeyButtonWidth, RowHeight}));
    }
    int clientHeight = clientHeightFor(entryCount);
    layout.clientWidth = dpi.scale(ClientWidth);
    if (room && dpi.scale(clientHeight) > room->clientHeight) {
        layout.scrolls = true;
        layout.clientWidth += room->scrollBarWidth;
        // However small the screen, one row and the whole bottom row.
        clientHeight = std::max(dpi.unscale(room->clientHeight), clientHeightFor(1));
        layout.rowsViewHeight = dpi.scale(clientHeight - BottomMargin - BottomButtonHeight - GapAboveButtons);
        layout.rowsHeight = dpi.scale(rowTop(entryCount));
    }
    layout.clientHeight = dpi.scale(clientHeight);

    // The bottom buttons share the width left of the right margin, whether or not the rows scroll.
    const int top = clientHeight - BottomMargin - BottomButtonHeight;
    const int width = (ClientWidth - 2 * Margin - RightMargin) / 3;
    layout.helpButton = dpi.scale(Rect{2 * Margin, top, width, BottomButtonHeight});
    layout.cancelButton = dpi.scale(Rect{2 * Margin + width, top, width, BottomButtonHeight});
    layout.writeButton = dpi.scale(Rect{2 * Margin + 2 * width, top, width, BottomButtonHeight});
    return layout;
}

} // namespace keyvane
