#include "help/VersionText.h"

#include "help/Release.h"

#include <gtest/gtest.h>

#include <string>

namespace keyvane::help {
namespace {

TEST(VersionText, NamesTheProgramItsVersionTheCopyrightAndTheMitLicence)
{
    EXPECT_EQ(versionText("keyvane"),
              "keyvane " + std::string(Version) +
                  "\n"
                  "Copyright (c) 2026 The Keyvane developers\n"
                  "Released under the MIT licence: anyone may use, copy, change and pass it on,\n"
                  "keeping the copyright and licence notice with it. There is no warranty.\n");
    EXPECT_TRUE(versionText("keyvane-cli").starts_with("keyvane-cli " + std::string(Version) + "\n"));
}

} // namespace
} // namespace keyvane::help
