/*
 * Turns keyboard settings from three kinds of source into XKB rule names: a Debian-style shell
 * file, an Xorg configuration and XKB_DEFAULT_* variables. The texts are literals and the
 * variables come through a callback, so the machine's own settings play no part. Expected values
 * list rules, model, layout, variant and options, in that order, with an empty string for a name
 * the source does not give.
 */
#include "core/platform/posix/KeyboardSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace keyvane {
namespace {

// The lines mix the forms a value may take: double quotes before a CRLF, single quotes, and no
// quotes with a blank in front and a comment behind. The text has no rules line, so the first name
// stays empty, and the unrelated BACKSPACE line changes nothing.
TEST(KeyboardSettings, DebianFileGivesModelLayoutVariantAndOptions)
{
    const std::string file = "# KEYBOARD CONFIGURATION FILE\n\n"
                             "XKBMODEL=\"pc105\"\r\n"
                             "XKBLAYOUT='de,us'\n"
                             "  XKBVARIANT=nodeadkeys # without dead keys\n"
                             "XKBOPTIONS=\"\"\n"
                             "BACKSPACE=\"guess\"\n";
    EXPECT_EQ(ruleNamesOfDefaultKeyboard(file), (XkbRuleNames{"", "pc105", "de,us", "nodeadkeys", ""}));
}

// The result is nullopt, not five empty names, when no layout is found, even if a model is given.
// A commented-out line does not count, and MYXKBLAYOUT must not match by its ending.
TEST(KeyboardSettings, NamesWithoutALayoutAreNoSettings)
{
    EXPECT_EQ(ruleNamesOfDefaultKeyboard(""), std::nullopt);
    EXPECT_EQ(ruleNamesOfDefaultKeyboard("XKBMODEL=\"pc105\"\nXKBLAYOUT=\"\"\n"), std::nullopt);
    EXPECT_EQ(ruleNamesOfDefaultKeyboard("# XKBLAYOUT=\"de\"\nMYXKBLAYOUT=fr"), std::nullopt);
    EXPECT_EQ(ruleNamesOfXorgConfiguration("Section \"InputClass\"\nEndSection\n"), std::nullopt);
    EXPECT_EQ(ruleNamesOfEnvironment([](const char*) { return nullptr; }), std::nullopt);
}

// Options count in whatever order they come, and their names match without regard to case or
// underscores: "Xkb_Variant" gives the variant and "XKBOPTIONS" the options. The XkbRules line is
// commented out, so the rules stay empty instead of becoming "base".
TEST(KeyboardSettings, LocaledFileGivesItsXkbOptions)
{
    const std::string file = "# Written by systemd-localed(8)\n"
                             "Section \"InputClass\"\n"
                             "        Identifier \"system-keyboard\"\n"
                             "        MatchIsKeyboard \"on\"\n"
                             "        Option \"XkbLayout\" \"fr\"\n"
                             "        Option \"XkbModel\" \"pc105\" # the usual\n"
                             "        Option \"Xkb_Variant\" \"azerty\"\n"
                             "        option \"XKBOPTIONS\" \"ctrl:nocaps,compose:ralt\"\n"
                             "#       Option \"XkbRules\" \"base\"\n"
                             "EndSection\n";
    EXPECT_EQ(ruleNamesOfXorgConfiguration(file),
              (XkbRuleNames{"", "pc105", "fr", "azerty", "ctrl:nocaps,compose:ralt"}));
}

TEST(KeyboardSettings, EnvironmentGivesAllFive)
{
    const std::map<std::string, const char*> variables{{"XKB_DEFAULT_RULES", "evdev"},
                                                       {"XKB_DEFAULT_MODEL", "pc104"},
                                                       {"XKB_DEFAULT_LAYOUT", "ch"},
                                                       {"XKB_DEFAULT_VARIANT", "fr"},
                                                       {"XKB_DEFAULT_OPTIONS", "grp:alt_shift_toggle"}};
    // Answers as getenv does, with a null pointer for a variable that is not set.
    const auto variable = [&](const char* name) {
        const auto found = variables.find(name);
        return found != variables.end() ? found->second : nullptr;
    };
    EXPECT_EQ(ruleNamesOfEnvironment(variable), (XkbRuleNames{"evdev", "pc104", "ch", "fr", "grp:alt_shift_toggle"}));
}

} // namespace
} // namespace keyvane
