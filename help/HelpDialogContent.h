#pragma once

#include "design/Rect.h"

#include <string>
#include <string_view>
#include <vector>

namespace keyvane::help {

// The Help / Support dialog as both programs build it: its title and size, and its
// controls in the order they are made, a group box before what it holds.

inline constexpr std::string_view HelpDialogTitle = "Help / Support";
inline constexpr int HelpDialogClientWidth = 249;
inline constexpr int HelpDialogClientHeight = 312;
inline constexpr int AuthorFontHeight = 19; // bold

enum class HelpControlKind {
    Icon,          // the program's icon
    AuthorLabel,   // the author's name, large and bold
    Label,         // grows to fit its text, keeping its place and height
    GroupBox,      // captioned frame; the controls after it that name it as parent sit in it
    Link,          // opens `link` when clicked
    ReadOnlyField, // selectable text in the scroll-bar colour
    OkButton,      // closes the dialog
};

struct HelpControl {
    std::string_view role;   // names the control in both programs and their tests
    std::string_view parent; // the role of the group box it sits in; empty for the dialog
    HelpControlKind kind = HelpControlKind::Label;
    Rect place;       // in the dialog's client area, or in the group box the control sits in
    std::string text; // lines separated by "\n"
    std::string link; // for a link: what the shell opens
};

[[nodiscard]] const std::vector<HelpControl>& helpDialogControls();

// The control of that role; throws std::out_of_range for an unknown one.
[[nodiscard]] const HelpControl& helpControl(std::string_view role);

} // namespace keyvane::help
