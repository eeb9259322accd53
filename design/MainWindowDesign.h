#pragma once

namespace keyvane {

// The main window as designed, in pixels at 96 DPI: one row per binding, a label and its
// key button, from one row below the top and edge to edge; below the rows the Help, Cancel
// and write buttons side by side, sharing the width between the margins.
struct MainWindowDesign {
    static constexpr int RowHeight = 16;
    static constexpr int LabelLeft = 20;
    static constexpr int LabelWidth = 200;
    static constexpr int KeyButtonLeft = LabelLeft + LabelWidth - 7; // over the label's end
    static constexpr int KeyButtonWidth = 120;
    static constexpr int RightMargin = 14;
    static constexpr int ClientWidth = KeyButtonLeft + KeyButtonWidth + RightMargin;
    static constexpr int BottomButtonWidth = (ClientWidth - LabelLeft - RightMargin) / 3;
    static constexpr int BottomButtonHeight = 16;
    // Between the last row and the bottom buttons, and below those.
    static constexpr int GapAboveButtons = 6;
    static constexpr int BottomMargin = 11;
};

} // namespace keyvane
