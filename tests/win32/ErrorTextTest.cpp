#include "ui/win32/ErrorText.h"
#include "ui/win32/HelpLinks.h"

#include "core/Errors.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace keyvane::win32 {
namespace {

TEST(FatalErrorText, NamesClassModuleAddressAndMessage)
{
    EXPECT_EQ(fatalErrorText("ConversionError", "Keyvane.exe", 0x1A2B3u, "'$xyz' is not a valid integer value"),
              "Exception ConversionError in module Keyvane.exe at 0001A2B3.\n'$xyz' is not a valid integer value.");
    // The "." rule of the error boxes: no full stop after a character at or below it.
    EXPECT_EQ(fatalErrorText("FileOpenError", "Keyvane.exe", 0, "Cannot open file. Access denied."),
              "Exception FileOpenError in module Keyvane.exe at 00000000.\nCannot open file. Access denied.");
}

TEST(FatalErrorText, ClassNames)
{
    EXPECT_EQ(errorClassName(ConversionError("x")), "ConversionError");
    EXPECT_EQ(errorClassName(ConfigurationError("x")), "ConfigurationError");
    EXPECT_EQ(errorClassName(FileOpenError("x")), "FileOpenError");
    EXPECT_NE(errorClassName(std::out_of_range("x")).find("std::out_of_range"), std::string::npos);
}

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
} // namespace keyvane::win32
