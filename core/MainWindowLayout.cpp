#include "core/MainWindowLayout.h"

namespace keyvane {
namespace {

constexpr int Margin = 10;
constexpr int RowHeight = 16;
constexpr int LabelWidth = 200;
constexpr int KeyButtonWidth = 120;
constexpr int BottomButtonHeight = 16;

} // namespace

MainWindowLayout layoutMainWindow(int entryCount)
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

    const int width = (layout.windowWidth - 4 * Margin) / 3;
    const int top = layout.windowHeight - 2 * BottomButtonHeight - 2 * Margin;
    layout.button3 = {2 * Margin, top, width, BottomButtonHeight};
    layout.button1 = {layout.button3.left + width, top, width, BottomButtonHeight};
    layout.button2 = {layout.button1.left + width, top, width, BottomButtonHeight};
    return layout;
}

} // namespace keyvane
