#include "help/HelpDialogContent.h"

#include "help/MakerDetails.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace keyvane::help {
namespace {

TEST(HelpDialogContent, EachControlHasItsPlaceAndText)
{
    struct Expected {
        const char* role;
        HelpPlace place;
        std::string text;
    };
    const Expected expected[] = {
        {"Icon", {8, 0, 32, 32}, ""},
        {"Author", {49, 10, 147, 24}, "Author: " + std::string(AuthorName)},
        {"ContactBox", {7, 33, 234, 59}, "Contact Info: "},
        {"EmailLink", {11, 14, 84, 13}, std::string(AuthorEmail)},
        {"WebLink", {11, 33, 103, 13}, std::string(AuthorWebAddress)},
        {"SupportBox", {7, 98, 234, 182}, "Financially support of Author: "},
        {"SupportText", {7, 20, 161, 26}, "You can support Author financially\nBank Numbers:"},
        {"UsdAccount", {7, 52, 221, 24}, "USD number: " + std::string(UsdAccount)},
        {"RublesAccount", {7, 78, 221, 24}, "Rubles number: " + std::string(RublesAccount)},
        {"PursesTitle", {7, 105, 92, 13}, "WebMoney purses:"},
        {"PurseR", {7, 124, 104, 24}, std::string(PurseR)},
        {"PurseZ", {124, 124, 104, 24}, std::string(PurseZ)},
        {"PurseU", {7, 150, 104, 24}, std::string(PurseU)},
        {"PurseE", {124, 150, 104, 24}, std::string(PurseE)},
        {"OkButton", {88, 287, 65, 19}, "OK"},
    };
    ASSERT_EQ(helpDialogControls().size(), std::size(expected));
    for (const Expected& control : expected) {
        SCOPED_TRACE(control.role);
        EXPECT_EQ(helpControl(control.role).place, control.place);
        EXPECT_EQ(helpControl(control.role).text, control.text);
    }
    EXPECT_THROW((void)helpControl("RzEdit1"), std::out_of_range);
}

TEST(HelpDialogContent, EveryControlSitsInsideWhatHoldsIt)
{
    std::set<std::string_view> boxes;
    for (const HelpControl& control : helpDialogControls()) {
        SCOPED_TRACE(std::string(control.role));
        int width = HelpDialogClientWidth;
        int height = HelpDialogClientHeight;
        if (!control.parent.empty()) {
            ASSERT_TRUE(boxes.contains(control.parent)) << "a group box comes before what it holds";
            width = helpControl(control.parent).place.width;
            height = helpControl(control.parent).place.height;
        }
        EXPECT_GE(control.place.left, 0);
        EXPECT_GE(control.place.top, 0);
        EXPECT_LE(control.place.left + control.place.width, width);
        EXPECT_LE(control.place.top + control.place.height, height);
        if (control.kind == HelpControlKind::GroupBox) {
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
