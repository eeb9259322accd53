#include "core/platform/posix/XkbKeyNames.h"

#include "core/UsKeyNames.h"
#include "core/platform/posix/EvdevScanCodes.h"

#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace keyvane {
namespace {

constexpr std::size_t ScanCodes = 256;
struct SpacingAccent {
    xkb_keysym_t deadKey;
    char32_t accent;
};

// The accent a dead key puts on the next letter, as a character of its own.
constexpr std::array SpacingAccents{
    SpacingAccent{XKB_KEY_dead_grave, U'`'},
    SpacingAccent{XKB_KEY_dead_acute, U'\u00B4'},
    SpacingAccent{XKB_KEY_dead_circumflex, U'^'},
    SpacingAccent{XKB_KEY_dead_tilde, U'~'},
    SpacingAccent{XKB_KEY_dead_macron, U'\u00AF'},
    SpacingAccent{XKB_KEY_dead_breve, U'\u02D8'},
    SpacingAccent{XKB_KEY_dead_abovedot, U'\u02D9'},
    SpacingAccent{XKB_KEY_dead_diaeresis, U'\u00A8'},
    SpacingAccent{XKB_KEY_dead_abovering, U'\u02DA'},
    SpacingAccent{XKB_KEY_dead_doubleacute, U'\u02DD'},
    SpacingAccent{XKB_KEY_dead_caron, U'\u02C7'},
    SpacingAccent{XKB_KEY_dead_cedilla, U'\u00B8'},
    SpacingAccent{XKB_KEY_dead_ogonek, U'\u02DB'},
    SpacingAccent{XKB_KEY_dead_iota, U'\u037A'},
    SpacingAccent{XKB_KEY_dead_voiced_sound, U'\u309B'},
    SpacingAccent{XKB_KEY_dead_semivoiced_sound, U'\u309C'},
    SpacingAccent{XKB_KEY_dead_abovecomma, U'\u1FBF'},
    SpacingAccent{XKB_KEY_dead_abovereversedcomma, U'\u1FFE'},
    SpacingAccent{XKB_KEY_dead_lowline, U'_'},
    SpacingAccent{XKB_KEY_dead_currency, U'\u00A4'},
};

// A character that shows on a button: no control character, blank or combining mark.
bool isVisible(char32_t c)
{
    return c > U' ' && (c < 0x7F || c > 0xA0) && c != 0xAD && (c < 0x0300 || c > 0x036F) &&
           (c < 0x2000 || c > 0x200F) && (c < 0x2028 || c > 0x202F) && (c < 0x205F || c > 0x206F) && c != 0x3000 &&
           c != 0xFEFF;
}

std::string utf8Of(xkb_keysym_t keysym)
{
    char text[8] = {};
    return xkb_keysym_to_utf8(keysym, text, sizeof text) > 0 ? std::string(text) : std::string();
}

// The character a keysym types, in upper case where it has one; "" for none, and for
// the keypad's keys, which keep their own names.
std::string characterName(xkb_keysym_t keysym)
{
    if (keysym >= XKB_KEY_KP_Space && keysym <= XKB_KEY_KP_Equal) {
        return {};
    }
    if (!isVisible(xkb_keysym_to_utf32(keysym))) {
        return {};
    }
    const xkb_keysym_t upper = xkb_keysym_to_upper(keysym);
    return utf8Of(isVisible(xkb_keysym_to_utf32(upper)) ? upper : keysym);
}

// A dead key's accent; for an accent with no character of its own, the keysym's name
// ("dead_belowdot" gives "BELOWDOT"). "" for a keysym that is no dead key.
std::string deadKeyName(xkb_keysym_t keysym)
{
    const auto* spacing = std::ranges::find(SpacingAccents, keysym, &SpacingAccent::deadKey);
    if (spacing != SpacingAccents.end()) {
        return utf8Of(xkb_utf32_to_keysym(spacing->accent));
    }
    char name[64] = {};
    constexpr std::string_view deadPrefix = "dead_";
    if (xkb_keysym_get_name(keysym, name, sizeof name) <= 0 || !std::string_view(name).starts_with(deadPrefix)) {
        return {};
    }
    std::string accent(name + deadPrefix.size());
    std::ranges::transform(accent, accent.begin(), [](char c) {
        return c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    });
    return accent;
}

// The keysym of a key's first level in a layout; a layout past the key's own wraps round,
// as XKB does.
xkb_keysym_t baseKeysym(xkb_keymap& keymap, xkb_keycode_t key, std::uint32_t layout)
{
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(&keymap, key);
    const xkb_keysym_t* keysyms = nullptr;
    if (layouts == 0 || xkb_keymap_key_get_syms_by_level(&keymap, key, layout % layouts, 0, &keysyms) != 1) {
        return XKB_KEY_NoSymbol;
    }
    return keysyms[0];
}

// A name for a character key, and how strongly it holds it when two keys want one name.
struct Claim {
    enum class Source { Character, DeadKey, UsTable };
    Source source = Source::UsTable;
    std::uint8_t scanCode = 0;
    std::string name;
    char32_t typed = 0; // the character the key types, for a Source::Character claim
};

std::vector<Claim> layoutClaims(xkb_keymap& keymap, std::uint32_t layout)
{
    std::vector<Claim> claims;
    std::array<bool, ScanCodes> claimed{};
    // In input code order: of two keys with one scan code, the first that types something names it.
    for (xkb_keycode_t keyCode = xkb_keymap_min_keycode(&keymap); keyCode <= xkb_keymap_max_keycode(&keymap);
         ++keyCode) {
        const auto evdevCode = evdevCodeOfNativeKey(keyCode);
        const Key key = evdevCode ? keyOfEvdev(*evdevCode) : Key{};
        if (key.scanCode == 0 || key.extended || claimed[key.scanCode] || !isCharacterKey(key)) {
            continue;
        }
        const xkb_keysym_t keysym = baseKeysym(keymap, keyCode, layout);
        if (std::string name = characterName(keysym); !name.empty()) {
            claims.push_back({Claim::Source::Character, key.scanCode, std::move(name), xkb_keysym_to_utf32(keysym)});
        } else if (std::string accent = deadKeyName(keysym); !accent.empty()) {
            claims.push_back({Claim::Source::DeadKey, key.scanCode, std::move(accent)});
        } else {
            continue;
        }
        claimed[key.scanCode] = true;
    }
    return claims;
}

// "\ (56)": a name that another key holds, made unique by the key's scan code.
std::string withScanCode(const std::string& name, std::uint8_t scanCode)
{
    char suffix[8] = {};
    std::snprintf(suffix, sizeof suffix, " (%02X)", unsigned{scanCode});
    return name + suffix;
}

} // namespace

XkbKeyNames::XkbKeyNames(xkb_keymap& keymap, std::uint32_t layout)
{
    for (std::size_t slot = 0; slot < names_.size(); ++slot) {
        names_[slot] = usKeyName(keyInSlot(slot));
    }
    std::vector<Claim> claims = layoutClaims(keymap, layout);
    std::array<bool, ScanCodes> claimed{};
    for (const Claim& claim : claims) {
        claimed[claim.scanCode] = true;
    }
    std::set<std::string> taken;
    for (std::size_t slot = 0; slot < names_.size(); ++slot) {
        if (!isCharacterKey(keyInSlot(slot)) && !names_[slot].empty()) {
            taken.insert(names_[slot]);
        }
    }
    for (std::size_t scanCode = 0; scanCode < ScanCodes; ++scanCode) {
        // A key this layout types nothing with keeps its US name, unless another key has it.
        if (isCharacterKey(keyInSlot(scanCode)) && !claimed[scanCode] && !names_[scanCode].empty()) {
            claims.push_back({Claim::Source::UsTable, static_cast<std::uint8_t>(scanCode), names_[scanCode]});
        }
    }
    // The keys that type a character keep it plain before dead keys and US names do;
    // among those of one kind, the lower scan code.
    std::ranges::stable_sort(claims, {}, [](const Claim& claim) { return std::pair(claim.source, claim.scanCode); });
    for (const Claim& claim : claims) {
        if (claim.source == Claim::Source::Character) {
            typed_[claim.scanCode] = claim.typed;
        }
        std::string name = claim.name;
        if (!taken.insert(name).second) {
            name = withScanCode(name, claim.scanCode);
            taken.insert(name);
        }
        names_[claim.scanCode] = std::move(name);
    }
}

std::string XkbKeyNames::keyName(Key key) const
{
    return names_[slotOf(key)];
}

std::optional<char32_t> XkbKeyNames::typedCharacter(Key key) const
{
    if (key.extended || typed_[key.scanCode] == 0) {
        return std::nullopt;
    }
    return typed_[key.scanCode];
}

} // namespace keyvane
