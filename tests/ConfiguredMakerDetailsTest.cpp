// The help dialog's content in a build whose maker's details a distributor configured
// (tests/CMakeLists.txt sets them as the KEYVANE_MAKER_* cache variables are set).
#include "help/HelpDialogContent.h"

#include <gtest/gtest.h>

namespace keyvane::help {
namespace {

TEST(ConfiguredMakerDetails, ReachTheHelpDialogAsTyped)
{
    struct Expected {
        const char* role;
        const char* text;
    };
    const Expected expected[] = {
        {"Author", R"(Author: Jo "Keys" Ng \ Games)"},
        {"EmailLink", "jo@games.example"},
        {"WebLink", "games.example/keyvane"},
        {"UsdAccount", "USD number: 1111"},
        {"RublesAccount", "Rubles number: 2222"},
        {"PurseR", "R3333"},
        {"PurseZ", "Z4444"},
        {"PurseU", "U5555"},
        {"PurseE", "E6666"},
    };
    for (const Expected& control : expected) {
        SCOPED_TRACE(control.role);
        EXPECT_EQ(helpControl(control.role).text, control.text);
    }
    EXPECT_EQ(helpControl("EmailLink").link, "MailTo:jo@games.example");
    EXPECT_EQ(helpControl("WebLink").link, "https://games.example/keyvane");
}

} // namespace
} // namespace keyvane::help
