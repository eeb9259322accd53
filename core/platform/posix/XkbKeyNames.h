#pragma once

#include "core/platform/KeyNameSource.h"

#include <array>
#include <cstdint>
#include <string>

struct xkb_keymap;

namespace keyvane {

// The names of keys in one layout of an XKB keymap, given as Windows gives them in its
// layouts: a key that types a character is named by that character in upper case ("Ü"
// right of P on a German keyboard), a dead key by its accent ("^"), and every other key
// keeps its US name. Worked out once, when made; no two keys share a name.
class XkbKeyNames final : public KeyNameSource {
  public:
    // `layout` counts the keymap's layouts (XKB groups) from 0.
    XkbKeyNames(xkb_keymap& keymap, std::uint32_t layout);
    [[nodiscard]] std::string keyName(std::int32_t keyValue) const override;

  private:
    std::array<std::string, 512> names_; // by scan code, those with the extended flag from 256 on
};

} // namespace keyvane
