#include "UsKeymap.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace keyvane::qt::testing {
namespace {

// Linux input codes are the XKB key codes of the evdev rules less 8.
constexpr std::uint32_t EvdevOffset = 8;

} // namespace

UsKeymap::UsKeymap() : context_(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES))
{
    if (!context_) {
        throw std::runtime_error("libxkbcommon has no context");
    }
    const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
    keymap_.reset(xkb_keymap_new_from_names(context_.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap_) {
        throw std::runtime_error("libxkbcommon cannot compile the US keymap");
    }
    state_.reset(xkb_state_new(keymap_.get()));
    if (!state_) {
        throw std::runtime_error("libxkbcommon has no state for the US keymap");
    }
}

std::string UsKeymap::text() const
{
    const std::unique_ptr<char, void (*)(void*)> text(
        xkb_keymap_get_as_string(keymap_.get(), XKB_KEYMAP_FORMAT_TEXT_V1), std::free);
    if (!text) {
        throw std::runtime_error("libxkbcommon cannot write the US keymap");
    }
    return text.get();
}

std::optional<KeyStroke> UsKeymap::keyNamed(std::string_view keysymName) const
{
    const xkb_keysym_t keysym = xkb_keysym_from_name(std::string(keysymName).c_str(), XKB_KEYSYM_NO_FLAGS);
    return keysym == XKB_KEY_NoSymbol ? std::nullopt : keyGiving(keysym);
}

std::optional<KeyStroke> UsKeymap::keyTyping(char32_t character) const
{
    const xkb_keysym_t keysym = xkb_utf32_to_keysym(character);
    return keysym == XKB_KEY_NoSymbol ? std::nullopt : keyGiving(keysym);
}

std::optional<KeyStroke> UsKeymap::keyGiving(xkb_keysym_t keysym) const
{
    // The first level before the shifted one, and the lowest key code first: "." is the
    // main block's key, not the keypad's.
    for (const xkb_level_index_t level : {0U, 1U}) {
        for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap_.get()); code <= xkb_keymap_max_keycode(keymap_.get());
             ++code) {
            const xkb_keysym_t* keysyms = nullptr;
            const int count = xkb_keymap_key_get_syms_by_level(keymap_.get(), code, 0, level, &keysyms);
            if (count == 1 && keysyms[0] == keysym && code >= EvdevOffset) {
                return KeyStroke{code - EvdevOffset, level == 1};
            }
        }
    }
    return std::nullopt;
}

std::optional<Modifiers> UsKeymap::update(std::uint32_t inputCode, bool down)
{
    const auto changed = xkb_state_update_key(state_.get(), inputCode + EvdevOffset, down ? XKB_KEY_DOWN : XKB_KEY_UP);
    if (changed == 0) {
        return std::nullopt;
    }
    return Modifiers{xkb_state_serialize_mods(state_.get(), XKB_STATE_MODS_DEPRESSED),
                     xkb_state_serialize_mods(state_.get(), XKB_STATE_MODS_LATCHED),
                     xkb_state_serialize_mods(state_.get(), XKB_STATE_MODS_LOCKED),
                     xkb_state_serialize_layout(state_.get(), XKB_STATE_LAYOUT_EFFECTIVE)};
}

} // namespace keyvane::qt::testing
