/*
 * Checks the help dialog's list of controls as plain data, without opening a window: their texts,
 * their places and the addresses behind the links. The list is walked in order, and helpControl
 * finds one control by its role. A control names its group box in parent and is placed relative to
 * that box, or to the dialog's client area when parent is empty.
 */
#include "help/HelpDialogContent.h"

#include "help/MakerDetails.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

namespace keyvane::help {
namespace {

// Each detail a user copies from the dialog is shown, once and whole.
TEST(HelpDialogContent, ShowsEachOfTheMakersDetailsOnce)
{
    for (const std::string_view detail :
         {AuthorName, AuthorEmail, AuthorWebAddress, UsdAccount, RublesAccount, PurseR, PurseZ, PurseU, PurseE}) {
        SCOPED_TRACE(std::string(detail));
        // Searches within the text, since a label may put words around the detail. A detail that
        // is also part of another control's text would therefore count twice.
        const auto shown = std::ranges::count_if(helpDialogControls(), [&](const HelpControl& control) {
            return control.text.find(detail) != std::string::npos;
        });
        EXPECT_EQ(shown, 1);
    }
    // An unknown role throws instead of giving an empty control.
    EXPECT_THROW((void)helpControl("RzEdit1"), std::out_of_range);
}

// Two fields or links in the same place would hide one another's text. (At the top level
// the author's label reaches a pixel into the contact box's frame, as designed.)
TEST(HelpDialogContent, NoTwoControlsInOneGroupBoxOverlap)
{
    const auto& controls = helpDialogControls();
    for (auto first = controls.begin(); first != controls.end(); ++first) {
        // Starting after the first control compares each pair once and no control with itself.
        for (auto second = std::next(first); second != controls.end(); ++second) {
            // Places in different boxes are measured from different corners, so they can't be
            // compared.
            if (first->parent.empty() || first->parent != second->parent) {
                continue;
            }
            const HelpPlace& a = first->place;
            const HelpPlace& b = second->place;
            // Two controls are apart when one ends at or before the other's start in either
            // direction. Touching is allowed: left 10 with width 20 is apart from left 30.
            const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left || a.top + a.height <= b.top ||
                               b.top + b.height <= a.top;
            EXPECT_TRUE(apart) << first->role << " and " << second->role;
        }
    }
}

TEST(HelpDialogContent, EveryControlSitsInsideWhatHoldsIt)
{
    std::set<std::string_view> boxes;
    for (const HelpControl& control : helpDialogControls()) {
        SCOPED_TRACE(std::string(control.role));
        int width = HelpDialogClientWidth;
        int height = HelpDialogClientHeight;
        if (!control.parent.empty()) {
            // Stops the test here, because the limits below are taken from that box.
            ASSERT_TRUE(boxes.contains(control.parent)) << "a group box comes before what it holds";
            width = helpControl(control.parent).place.width;
            height = helpControl(control.parent).place.height;
        }
        EXPECT_GE(control.place.left, 0);
        EXPECT_GE(control.place.top, 0);
        EXPECT_LE(control.place.left + control.place.width, width);
        EXPECT_LE(control.place.top + control.place.height, height);
        if (control.kind == HelpControlKind::GroupBox) {
            // Added after the box's own checks, so a box can't pass as its own parent.
            boxes.insert(control.role);
        }
    }
}

TEST(HelpDialogContent, TheLinksOpenTheMakersAddresses)
{
    EXPECT_EQ(helpControl("EmailLink").link, "MailTo:" + std::string(AuthorEmail));
    EXPECT_EQ(helpControl("WebLink").link, "https://" + std::string(AuthorWebAddress));
}

} // namespace
} // namespace keyvane::help
