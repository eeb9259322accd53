/*
 * Checks the names and characters that XkbKeyNames draws from real XKB keymaps. Keymaps are
 * compiled from the system's layout files and kept per layout and variant, so the table of single
 * cases and the sweeps over all key slots share them. The cases fix exact names, while the sweeps
 * check rules that hold across a layout: names are unique, and keys without a character have their
 * US names. The tests therefore need the system's XKB layout data installed.
 */
#include "core/platform/posix/XkbKeyNames.h"
#include "core/UsKeyNames.h"
#include "core/platform/posix/XkbHandles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace keyvane {
namespace {

// Takes an int so that table entries and loop counters go in without a cast at each call. The scan
// code must be within 0 to 255, as the cast drops higher bits; the second half of the keys is
// reached through the extended flag, which tells 0x1D (Ctrl) from extended 0x1D (Right Ctrl).
Key keyOf(int scanCode, bool extended = false)
{
    return {static_cast<std::uint8_t>(scanCode), extended};
}

// A keymap as libxkbcommon compiles it from the system's layout files, whatever the
// environment says.
UniqueXkbKeymap compile(const char* layout, const char* variant = "")
{
    const UniqueXkbContext context(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    const xkb_rule_names names{"evdev", "pc105", layout, variant, ""};
    // The keymap holds its own reference to the context, so it outlives the local handle that is
    // released on return.
    UniqueXkbKeymap keymap(xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
    // libxkbcommon returns null for names it cannot compile. Throwing fails the test with the
    // layout's name, where going on would dereference null.
    if (!keymap) {
        throw std::runtime_error(std::string("no keymap for ") + layout + " " + variant);
    }
    return keymap;
}

const XkbKeyNames& namesOf(const std::string& layout, const std::string& variant = "")
{
    // One compile per layout for the whole run.
    static std::map<std::string, std::pair<UniqueXkbKeymap, std::unique_ptr<XkbKeyNames>>> compiled;
    // The first use of a key such as "de(nodeadkeys)" inserts an empty pair, which is filled
    // below. Map nodes do not move when others are added, so a returned reference stays valid for
    // the run. If compiling throws, the names are still null and the next call tries again. The
    // keymap stands first in the pair so that it is destroyed after the names built from it.
    auto& [keymap, names] = compiled[layout + "(" + variant + ")"];
    if (!names) {
        keymap = compile(layout.c_str(), variant.c_str());
        // Zero is the index of the layout within the keymap. A keymap compiled here for a single
        // layout has no other.
        names = std::make_unique<XkbKeyNames>(*keymap, 0);
    }
    return *names;
}

// One key of one layout and the UTF-8 name expected for it. An empty name is an expectation too:
// the key must stay unnamed.
struct NameCase {
    const char* layout;
    const char* variant;
    int scanCode;
    bool extended;
    const char* name;
};

class XkbKeyName : public ::testing::TestWithParam<NameCase> {};

// The layout and the hexadecimal scan code are added to a failure, since a case is otherwise known
// only by its place in the table.
TEST_P(XkbKeyName, IsWhatTheLayoutTypes)
{
    const NameCase& key = GetParam();
    EXPECT_EQ(namesOf(key.layout, key.variant).keyName(keyOf(key.scanCode, key.extended)), key.name)
        << key.layout << "(" << key.variant << ") " << std::hex << key.scanCode << (key.extended ? " extended" : "");
}

INSTANTIATE_TEST_SUITE_P(Layouts, XkbKeyName,
                         ::testing::Values(
                             // US: letters in upper case, and the key beside left Shift as a 102-key board types it
                             NameCase{"us", "", 0x10, false, "Q"}, NameCase{"us", "", 0x1A, false, "["},
                             NameCase{"us", "", 0x29, false, "`"}, NameCase{"us", "", 0x2B, false, "\\"},
                             NameCase{"us", "", 0x56, false, "<"},
                             // keys with no character of their own keep their names
                             NameCase{"us", "", 0x1D, false, "Ctrl"}, NameCase{"us", "", 0x1D, true, "Right Ctrl"},
                             NameCase{"us", "", 0x39, false, "Space"}, NameCase{"us", "", 0x1C, false, "Enter"},
                             NameCase{"us", "", 0x0F, false, "Tab"}, NameCase{"us", "", 0x37, false, "Num *"},
                             NameCase{"us", "", 0x4A, false, "Num -"}, NameCase{"us", "", 0x47, false, "Num 7"},
                             NameCase{"us", "", 0x35, true, "Num /"}, NameCase{"us", "", 0x45, false, "Num Lock"},
                             NameCase{"us", "", 0x3B, false, "F1"}, NameCase{"us", "", 0x48, true, "Up"},
                             NameCase{"us", "", 0x59, false, ""}, // keypad =, unnamed as on Windows
                             NameCase{"us", "", 0x00, false, ""},
                             // German: Z and Y change places, umlauts, and two dead keys
                             NameCase{"de", "", 0x15, false, "Z"}, NameCase{"de", "", 0x2C, false, "Y"},
                             NameCase{"de", "", 0x1A, false, "Ü"}, NameCase{"de", "", 0x27, false, "Ö"},
                             NameCase{"de", "", 0x28, false, "Ä"}, NameCase{"de", "", 0x0C, false, "ß"},
                             NameCase{"de", "", 0x1B, false, "+"}, NameCase{"de", "", 0x2B, false, "#"},
                             NameCase{"de", "", 0x35, false, "-"}, NameCase{"de", "", 0x29, false, "^"},
                             NameCase{"de", "", 0x0D, false, "´"}, NameCase{"de", "", 0x1D, true, "Right Ctrl"},
                             // ... named as the same layout without dead keys names them
                             NameCase{"de", "nodeadkeys", 0x29, false, "^"},
                             NameCase{"de", "nodeadkeys", 0x0D, false, "´"},
                             // French: AZERTY, the digits' row as it types unshifted, a dead circumflex
                             NameCase{"fr", "", 0x10, false, "A"}, NameCase{"fr", "", 0x11, false, "Z"},
                             NameCase{"fr", "", 0x1E, false, "Q"}, NameCase{"fr", "", 0x32, false, ","},
                             NameCase{"fr", "", 0x02, false, "&"}, NameCase{"fr", "", 0x03, false, "É"},
                             NameCase{"fr", "", 0x0A, false, "Ç"}, NameCase{"fr", "", 0x29, false, "²"},
                             NameCase{"fr", "", 0x1A, false, "^"},
                             // US international: dead acute and grave; two keys type "\"
                             NameCase{"us", "intl", 0x28, false, "´"}, NameCase{"us", "intl", 0x29, false, "`"},
                             NameCase{"us", "intl", 0x2B, false, "\\"}, NameCase{"us", "intl", 0x56, false, "\\ (56)"},
                             // Japanese: the Ro key, unnamed on a US layout, types "\"; the Zenkaku key types
                             // nothing and keeps the US name of its place
                             NameCase{"jp", "", 0x73, false, "\\"}, NameCase{"jp", "", 0x29, false, "`"},
                             // Russian: Cyrillic capitals
                             NameCase{"ru", "", 0x10, false, "Й"}, NameCase{"ru", "", 0x35, false, "."}));

// The list includes layouts on which two keys type the same character, such as US international,
// because there uniqueness depends on the added scan code and not on the layout itself.
TEST(XkbKeyNames, NoTwoKeysOfALayoutShareAName)
{
    // Two keys that showed one name could not be told apart on the key buttons.
    for (const auto& [layout, variant] : std::vector<std::pair<std::string, std::string>>{{"us", ""},
                                                                                          {"us", "intl"},
                                                                                          {"us", "dvorak"},
                                                                                          {"de", ""},
                                                                                          {"de", "nodeadkeys"},
                                                                                          {"fr", ""},
                                                                                          {"gb", ""},
                                                                                          {"ch", ""},
                                                                                          {"br", ""},
                                                                                          {"jp", ""},
                                                                                          {"ru", ""},
                                                                                          {"se", ""},
                                                                                          {"ca", "multix"}}) {
        std::map<std::string, int> owners;
        // The 512 slots are 256 plain scan codes followed by 256 extended ones: index 0x11D gives
        // scan code 0x1D with the extended flag, which is Right Ctrl.
        for (int index = 0; index < 512; ++index) {
            const Key key = keyOf(index % 256, index >= 256);
            const std::string name = namesOf(layout, variant).keyName(key);
            // Many slots have no key or no name. They all give the empty string, which must not
            // count as shared.
            if (!name.empty()) {
                // emplace leaves an existing entry alone, so on a clash the iterator still points
                // at the first key with that name and the message can give both indexes.
                const auto [owner, added] = owners.emplace(name, index);
                EXPECT_TRUE(added) << layout << "(" << variant << "): \"" << name << "\" for " << std::hex
                                   << owner->second << " and " << index;
            }
        }
    }
}

// The expectation comes from usKeyName itself, so the sweep also covers slots without a name:
// where the US table gives an empty string, the layout must not invent one.
TEST(XkbKeyNames, KeysWithoutACharacterKeepTheirUsNames)
{
    for (const char* layout : {"de", "fr", "jp"}) {
        for (int index = 0; index < 512; ++index) {
            const Key key = keyOf(index % 256, index >= 256);
            if (!isCharacterKey(key)) {
                EXPECT_EQ(namesOf(layout).keyName(key), usKeyName(key)) << layout << " " << std::hex << index;
            }
        }
    }
}

TEST(XkbKeyNames, NameTheLayoutInUse)
{
    // One keymap can hold several layouts, here US at index 0 and German at index 1. The keymap is
    // the same for all three checks, so a different name can come only from the index. It is
    // compiled directly because namesOf always takes index 0.
    const UniqueXkbKeymap keymap = compile("us,de");
    EXPECT_EQ(XkbKeyNames(*keymap, 0).keyName(keyOf(0x1A)), "[");
    EXPECT_EQ(XkbKeyNames(*keymap, 1).keyName(keyOf(0x1A)), "Ü");
    EXPECT_EQ(XkbKeyNames(*keymap, 1).keyName(keyOf(0x15)), "Z");
}

// The typed character keeps its case while the name is raised: 0x10 on a French board types 'a'
// but is named "A". A dead key has a name and yet no typed character. The virtual key follows the
// letter, not the place: German 0x15 gives 'Z'. An empty result means that the layout has nothing
// of its own to say for that key.
TEST(XkbKeyNames, TellWhatCharacterKeysType)
{
    EXPECT_EQ(namesOf("fr").typedCharacter(keyOf(0x10)), U'a') << "left of Z on AZERTY";
    EXPECT_EQ(namesOf("fr").typedCharacter(keyOf(0x02)), U'&');
    EXPECT_EQ(namesOf("de").typedCharacter(keyOf(0x1A)), U'\u00FC') << "ü right of P";
    EXPECT_EQ(namesOf("de").typedCharacter(keyOf(0x0D)), std::nullopt) << "a dead key types nothing by itself";
    EXPECT_EQ(namesOf("de").virtualKey(keyOf(0x15)), std::uint8_t{'Z'});
    EXPECT_EQ(namesOf("de").typedCharacter(keyOf(0x39)), std::nullopt) << "Space is no character key";
    EXPECT_EQ(namesOf("ru").virtualKey(keyOf(0x10)), std::nullopt) << "a Cyrillic letter keeps the US code";
}

} // namespace
} // namespace keyvane
