#include "help/HelpLinks.h"

#include <gtest/gtest.h>

namespace keyvane::help {
namespace {

TEST(HelpLinks, TheWebAddressOpensAsAnExplicitHttpsAddress)
{
    EXPECT_EQ(webLink("www.example.org/keyvane"), "https://www.example.org/keyvane");
    EXPECT_EQ(webLink("example.org"), "https://example.org");
    // An address that already names its scheme keeps it.
    EXPECT_EQ(webLink("https://example.org/a"), "https://example.org/a");
    EXPECT_EQ(webLink("HTTP://example.org/a"), "HTTP://example.org/a");
}

TEST(HelpLinks, TheMailLinkKeepsItsMailToForm)
{
    EXPECT_EQ(mailLink("author@example.org"), "MailTo:author@example.org");
}

} // namespace
} // namespace keyvane::help
