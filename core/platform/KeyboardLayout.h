#pragma once

#include "core/Key.h"

#include <cstdint>
#include <optional>
#include <string>

namespace keyvane {

// The keyboard layout in use, as far as Keyvane needs it: the names of keys, and what the
// character keys type, which some games store instead of the key's place.
class KeyboardLayout {
  public:
    virtual ~KeyboardLayout() = default;

    // The key's name as the system gives it in this layout; "" for a key without one.
    [[nodiscard]] virtual std::string keyName(Key key) const = 0;

    // The character a character key types without modifiers in this layout; nothing for
    // other keys, a dead key, or where the layout is not known (the US one then holds).
    [[nodiscard]] virtual std::optional<char32_t> typedCharacter(Key /*key*/) const { return std::nullopt; }

    // Windows' virtual-key code of a character key in this layout; nothing where the US
    // code holds. Worked out from the typed character: a letter or digit is its own code.
    [[nodiscard]] virtual std::optional<std::uint8_t> virtualKey(Key key) const;
};

[[nodiscard]] const KeyboardLayout& systemKeyboardLayout();

} // namespace keyvane
