#pragma once

#include "core/platform/posix/XkbHandles.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace keyvane::qt::testing {

// A key of the keyboard by its Linux input code, and whether Shift must be held for it.
struct KeyStroke {
    std::uint32_t inputCode = 0;
    bool shifted = false;
};

// The modifiers in force, serialized as the Wayland keyboard protocols send them.
struct Modifiers {
    std::uint32_t depressed = 0;
    std::uint32_t latched = 0;
    std::uint32_t locked = 0;
    std::uint32_t group = 0;
};

// The standard US keyboard (rules "evdev", model "pc105", layout "us"), with the state of
// its modifiers as keys go down and up.
class UsKeymap {
  public:
    // Throws std::runtime_error when libxkbcommon cannot compile the keymap.
    UsKeymap();

    // The keymap in libxkbcommon's text format, as a compositor takes it.
    [[nodiscard]] std::string text() const;

    // The key whose first or shifted level gives the keysym of that name ("space",
    // "Control_R", "KP_Enter"), or that types that character.
    [[nodiscard]] std::optional<KeyStroke> keyNamed(std::string_view keysymName) const;
    [[nodiscard]] std::optional<KeyStroke> keyTyping(char32_t character) const;

    // Takes a key going down or up; gives the modifiers after it when it changed them.
    std::optional<Modifiers> update(std::uint32_t inputCode, bool down);

  private:
    [[nodiscard]] std::optional<KeyStroke> keyGiving(xkb_keysym_t keysym) const;

    UniqueXkbContext context_;
    UniqueXkbKeymap keymap_;
    UniqueXkbState state_;
};

} // namespace keyvane::qt::testing
