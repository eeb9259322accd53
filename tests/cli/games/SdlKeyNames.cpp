/*
 * Translates numeric key values into the spelling of SDL's constants, one function for each of the
 * two numberings. Both compute the names of letters, digits and function keys from their ranges,
 * search a table for the rest, and add the prefix at the end. A value outside both has no name and
 * gives nullopt, which leaves the caller to decide how to report it.
 */
#include "tests/cli/games/SdlKeyNames.h"

#include "tests/cli/games/NamedValues.h"

namespace keyvane::testing::games {
namespace {

// SDL_scancode.h: letters from 4 (A), digits from 30 (1 to 9, then 0), F1 from 58.
constexpr std::array Scancodes{
    NamedValue{40, "RETURN"},   NamedValue{41, "ESCAPE"},  NamedValue{42, "BACKSPACE"}, NamedValue{43, "TAB"},
    NamedValue{44, "SPACE"},    NamedValue{46, "EQUALS"},  NamedValue{73, "INSERT"},    NamedValue{74, "HOME"},
    NamedValue{75, "PAGEUP"},   NamedValue{76, "DELETE"},  NamedValue{77, "END"},       NamedValue{78, "PAGEDOWN"},
    NamedValue{79, "RIGHT"},    NamedValue{80, "LEFT"},    NamedValue{81, "DOWN"},      NamedValue{82, "UP"},
    NamedValue{88, "KP_ENTER"}, NamedValue{224, "LCTRL"},  NamedValue{225, "LSHIFT"},   NamedValue{226, "LALT"},
    NamedValue{228, "RCTRL"},   NamedValue{229, "RSHIFT"}, NamedValue{230, "RALT"},
};

// SDL_keysym.h of SDL 1.2: letters and digits are their lower-case characters, F1 is 282.
constexpr std::array Sdl1Keys{
    NamedValue{8, "BACKSPACE"}, NamedValue{9, "TAB"},      NamedValue{13, "RETURN"},    NamedValue{27, "ESCAPE"},
    NamedValue{32, "SPACE"},    NamedValue{61, "EQUALS"},  NamedValue{271, "KP_ENTER"}, NamedValue{273, "UP"},
    NamedValue{274, "DOWN"},    NamedValue{275, "RIGHT"},  NamedValue{276, "LEFT"},     NamedValue{277, "INSERT"},
    NamedValue{278, "HOME"},    NamedValue{279, "END"},    NamedValue{280, "PAGEUP"},   NamedValue{281, "PAGEDOWN"},
    NamedValue{303, "RSHIFT"},  NamedValue{304, "LSHIFT"}, NamedValue{305, "RCTRL"},    NamedValue{306, "LCTRL"},
    NamedValue{307, "RALT"},    NamedValue{308, "LALT"},
};

} // namespace

std::optional<std::string> sdlScancodeName(GameValue scancode)
{
    std::string name;
    if (scancode >= 4 && scancode <= 29) {
        // Scancode 4 gives 'A' and 29 gives 'Z', as the letters are numbered in alphabetical
        // order.
        name = std::string(1, static_cast<char>('A' + scancode - 4));
    } else if (scancode >= 30 && scancode <= 39) {
        // Zero comes after nine in this numbering, so 39 needs its own case: 30 gives '1' and 38
        // gives '9', but the same sum would turn 39 into ':'.
        name = std::string(1, static_cast<char>(scancode == 39 ? '0' : '1' + scancode - 30));
    } else if (scancode >= 58 && scancode <= 69) {
        // 58 - 57 gives F1 and 69 - 57 gives F12.
        name = "F" + std::to_string(scancode - 57);
    } else if (const auto found = nameIn(Scancodes, scancode)) {
        name = *found;
    } else {
        return std::nullopt;
    }
    return "SDL_SCANCODE_" + name;
}

std::optional<std::string> sdl1KeyName(GameValue key)
{
    std::string name;
    // Only lower-case letters count as keys here: 97 becomes "SDLK_a", while 65, the character
    // 'A', is in neither the ranges nor the table and gives nullopt.
    if ((key >= 'a' && key <= 'z') || (key >= '0' && key <= '9')) {
        name = std::string(1, static_cast<char>(key));
    } else if (key >= 282 && key <= 293) {
        // 282 - 281 gives F1 and 293 - 281 gives F12.
        name = "F" + std::to_string(key - 281);
    } else if (const auto found = nameIn(Sdl1Keys, key)) {
        name = *found;
    } else {
        return std::nullopt;
    }
    return "SDLK_" + name;
}

} // namespace keyvane::testing::games
