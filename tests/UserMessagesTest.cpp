#include "core/UserMessages.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace keyvane {
namespace {

TEST(UserMessages, ErrorBoxAddsAFullStopAfterCharactersAboveIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Disk full", "Disk full."},
        {"Done.", "Done."},
        {"Why?", "Why?."},
        {"Stop!", "Stop!"},
        {"Code 7", "Code 7."},
        {"(x)", "(x)"},
        {"a-", "a-"},
        {"", ""},
        {"a/", "a/."},
        {"\xE9", "\xE9."},
    };
    for (const auto& [text, expected] : cases) {
        const auto box = errorBoxMessage(text);
        EXPECT_EQ(box.text, expected) << text;
        EXPECT_EQ(box.caption, "Keyvane");
        EXPECT_EQ(box.icon, MessageIcon::Error);
    }
}

TEST(UserMessages, FatalErrorBoxNamesClassModuleAddressAndMessage)
{
    const auto box =
        fatalErrorMessage("ConversionError", "Keyvane.exe", 0x1A2B3u, "'$xyz' is not a valid integer value");
    EXPECT_EQ(box.text,
              "Exception ConversionError in module Keyvane.exe at 0001A2B3.\n'$xyz' is not a valid integer value.");
    EXPECT_EQ(box.caption, "Application Error");
    EXPECT_EQ(box.icon, MessageIcon::Error);
    // Without an address where the platform cannot tell it; the "." rule of the error boxes.
    EXPECT_EQ(fatalErrorMessage("FileOpenError", "keyvane", std::nullopt, "Cannot open file. Access denied.").text,
              "Exception FileOpenError in module keyvane.\nCannot open file. Access denied.");
}

TEST(UserMessages, ErrorClassNames)
{
    EXPECT_EQ(errorClassName(ConversionError("x")), "ConversionError");
    EXPECT_EQ(errorClassName(ConfigurationError("x")), "ConfigurationError");
    EXPECT_EQ(errorClassName(FileOpenError("x")), "FileOpenError");
    // The standard's errors by their own names, each before what it derives from; any other
    // by the nearest standard error it derives from.
    struct FromTheLibrary final : std::length_error {
        FromTheLibrary() : std::length_error("x") {}
    };
    EXPECT_EQ(errorClassName(std::out_of_range("x")), "std::out_of_range");
    EXPECT_EQ(errorClassName(std::logic_error("x")), "std::logic_error");
    EXPECT_EQ(errorClassName(std::runtime_error("x")), "std::runtime_error");
    EXPECT_EQ(errorClassName(std::bad_alloc()), "std::bad_alloc");
    EXPECT_EQ(errorClassName(FromTheLibrary()), "std::length_error");
    EXPECT_EQ(errorClassName(std::exception()), "std::exception");
}

} // namespace
} // namespace keyvane
