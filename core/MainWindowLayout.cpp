#include "core/MainWindowLayout.h"

#include "design/MainWindowDesign.h"

#include <algorithm>

namespace keyvane {
namespace {

using Design = MainWindowDesign;

// The first row stands one row below the top.
constexpr int rowTop(int row)
{
    return (row + 1) * Design::RowHeight;
}

constexpr int clientHeightFor(int rowCount)
{
    return rowTop(rowCount) + Design::GapAboveButtons + Design::BottomButtonHeight + Design::BottomMargin;
}

} // namespace

MainWindowLayout layoutMainWindow(int entryCount, std::optional<ScreenRoom> room, Dpi dpi)
{
    MainWindowLayout layout;
    layout.rowHeight = dpi.scale(Design::RowHeight);
    for (int row = 0; row < entryCount; ++row) {
        layout.labels.push_back(dpi.scale(Rect{Design::LabelLeft, rowTop(row), Design::LabelWidth, Design::RowHeight}));
        layout.keyButtons.push_back(
            dpi.scale(Rect{Design::KeyButtonLeft, rowTop(row), Design::KeyButtonWidth, Design::RowHeight}));
    }
    int clientHeight = clientHeightFor(entryCount);
    layout.clientWidth = dpi.scale(Design::ClientWidth);
    if (room && dpi.scale(clientHeight) > room->clientHeight) {
        layout.scrolls = true;
        layout.clientWidth += room->scrollBarWidth;
        // However small the screen, one row and the whole bottom row.
        clientHeight = std::max(dpi.unscale(room->clientHeight), clientHeightFor(1));
        layout.rowsViewHeight =
            dpi.scale(clientHeight - Design::BottomMargin - Design::BottomButtonHeight - Design::GapAboveButtons);
        layout.rowsHeight = dpi.scale(rowTop(entryCount));
    }
    layout.clientHeight = dpi.scale(clientHeight);

    // The bottom buttons keep their places whether or not the rows scroll.
    const int top = clientHeight - Design::BottomMargin - Design::BottomButtonHeight;
    const auto bottomButton = [&](int index) {
        return dpi.scale(Rect{Design::LabelLeft + index * Design::BottomButtonWidth, top, Design::BottomButtonWidth,
                              Design::BottomButtonHeight});
    };
    layout.helpButton = bottomButton(0);
    layout.cancelButton = bottomButton(1);
    layout.writeButton = bottomButton(2);
    return layout;
}

} // namespace keyvane
