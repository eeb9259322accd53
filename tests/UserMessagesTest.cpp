#include "core/UserMessages.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

TEST(UserMessages, FixedTexts)
{
    EXPECT_EQ(iniFileNotFoundMessage().text, "File Keyvane.ini not found.");
    EXPECT_EQ(iniFileNotFoundMessage().caption, "Error");
    EXPECT_EQ(iniFileNotFoundMessage().icon, MessageIcon::None);
    EXPECT_EQ(writeRefusedMessage().text, "You have \"No Key\". Write not possible!!!");
    EXPECT_EQ(writeRefusedMessage().caption, "Warning!!!");
    EXPECT_EQ(writeRefusedMessage().icon, MessageIcon::Warning);
    EXPECT_EQ(writeDoneMessage().text, "Successfully writed. Play the Game!!!");
    EXPECT_EQ(writeDoneMessage().caption, "Success!!!");
    EXPECT_EQ(writeDoneMessage().icon, MessageIcon::Information);
}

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

} // namespace
} // namespace keyvane
