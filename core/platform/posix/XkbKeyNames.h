#pragma once

#include "core/platform/KeyboardLayout.h"

#include <array>
#include <cstdint>
#include <string>

struct xkb_keymap;

namespace keyvane {

// The names of keys in one layout of an XKB keymap, given as Windows gives them in its
// layouts: a key that types a character is named by that character in upper case ("Ü"
// right of P on a German keyboard), a dead key by its accent ("^"), and every other key
// keeps its US name. Worked out once, when made; no two keys share a name. It also tells
// what each character key types.
class XkbKeyNames final : public KeyboardLayout {
  public:
    // `layout` counts the keymap's layouts (XKB groups) from 0.
    XkbKeyNames(xkb_keymap& keymap, std::uint32_t layout);
    [[nodiscard]] std::string keyName(Key key) const override;
    [[nodiscard]] std::optional<char32_t> typedCharacter(Key key) const override;

  private:
    std::array<std::string, KeySlots> names_;
    std::array<char32_t, 256> typed_{}; // by scan code of the plain keys; 0 for none
};

} // namespace keyvane
