#include "core/UsKeyNames.h"

#include <array>
#include <string_view>

namespace keyvane {
namespace {

struct NamedKey {
    std::uint8_t scanCode;
    std::string_view name;
};

// Keys without a character of their own.
constexpr std::array PlainNames{
    NamedKey{0x01, "Esc"},     NamedKey{0x0E, "Backspace"}, NamedKey{0x0F, "Tab"},         NamedKey{0x1C, "Enter"},
    NamedKey{0x1D, "Ctrl"},    NamedKey{0x2A, "Shift"},     NamedKey{0x36, "Right Shift"}, NamedKey{0x37, "Num *"},
    NamedKey{0x38, "Alt"},     NamedKey{0x39, "Space"},     NamedKey{0x3A, "Caps Lock"},   NamedKey{0x3B, "F1"},
    NamedKey{0x3C, "F2"},      NamedKey{0x3D, "F3"},        NamedKey{0x3E, "F4"},          NamedKey{0x3F, "F5"},
    NamedKey{0x40, "F6"},      NamedKey{0x41, "F7"},        NamedKey{0x42, "F8"},          NamedKey{0x43, "F9"},
    NamedKey{0x44, "F10"},     NamedKey{0x45, "Num Lock"},  NamedKey{0x46, "Scroll Lock"}, NamedKey{0x47, "Num 7"},
    NamedKey{0x48, "Num 8"},   NamedKey{0x49, "Num 9"},     NamedKey{0x4A, "Num -"},       NamedKey{0x4B, "Num 4"},
    NamedKey{0x4C, "Num 5"},   NamedKey{0x4D, "Num 6"},     NamedKey{0x4E, "Num +"},       NamedKey{0x4F, "Num 1"},
    NamedKey{0x50, "Num 2"},   NamedKey{0x51, "Num 3"},     NamedKey{0x52, "Num 0"},       NamedKey{0x53, "Num Del"},
    NamedKey{0x54, "Sys Req"}, NamedKey{0x57, "F11"},       NamedKey{0x58, "F12"},         NamedKey{0x7C, "F13"},
    NamedKey{0x7D, "F14"},     NamedKey{0x7E, "F15"},       NamedKey{0x7F, "F16"},         NamedKey{0x80, "F17"},
    NamedKey{0x81, "F18"},     NamedKey{0x82, "F19"},       NamedKey{0x83, "F20"},         NamedKey{0x84, "F21"},
    NamedKey{0x85, "F22"},     NamedKey{0x86, "F23"},       NamedKey{0x87, "F24"},
};

// Keys sent with the extended prefix.
constexpr std::array ExtendedNames{
    NamedKey{0x1C, "Num Enter"},   NamedKey{0x1D, "Right Ctrl"},   NamedKey{0x35, "Num /"},
    NamedKey{0x37, "Prnt Scrn"},   NamedKey{0x38, "Right Alt"},    NamedKey{0x45, "Pause"},
    NamedKey{0x46, "Break"},       NamedKey{0x47, "Home"},         NamedKey{0x48, "Up"},
    NamedKey{0x49, "Page Up"},     NamedKey{0x4B, "Left"},         NamedKey{0x4D, "Right"},
    NamedKey{0x4F, "End"},         NamedKey{0x50, "Down"},         NamedKey{0x51, "Page Down"},
    NamedKey{0x52, "Insert"},      NamedKey{0x53, "Delete"},       NamedKey{0x54, "<00>"},
    NamedKey{0x56, "Help"},        NamedKey{0x5B, "Left Windows"}, NamedKey{0x5C, "Right Windows"},
    NamedKey{0x5D, "Application"},
};

// The characters of the typing keys, by scan code from 0x00; a blank is no character.
constexpr std::string_view TypedCharacters = "  1234567890-=  QWERTYUIOP[]  ASDFGHJKL;'` \\ZXCVBNM,./";
constexpr std::uint8_t ExtraBackslashKey = 0x56; // the key beside left Shift on 102-key boards

using NameByScanCode = std::array<std::string_view, 256>;

template <std::size_t Size> constexpr NameByScanCode byScanCode(const std::array<NamedKey, Size>& table)
{
    NameByScanCode names{};
    for (const NamedKey& key : table) {
        names[key.scanCode] = key.name;
    }
    return names;
}

// Indexed by scan code: a name is looked up for every binding at every load.
constexpr NameByScanCode PlainNameOf = byScanCode(PlainNames);
constexpr NameByScanCode ExtendedNameOf = byScanCode(ExtendedNames);

} // namespace

std::string usKeyName(Key key)
{
    const std::uint8_t scanCode = key.scanCode;
    if (key.extended) {
        return std::string(ExtendedNameOf[scanCode]);
    }
    if (const auto name = PlainNameOf[scanCode]; !name.empty()) {
        return std::string(name);
    }
    if (scanCode == ExtraBackslashKey) {
        return "\\";
    }
    if (scanCode < TypedCharacters.size() && TypedCharacters[scanCode] != ' ') {
        // NOLINTNEXTLINE(modernize-return-braced-init-list): {1, c} would make two characters
        return std::string(1, TypedCharacters[scanCode]);
    }
    return {};
}

bool isCharacterKey(Key key)
{
    return !key.extended && PlainNameOf[key.scanCode].empty();
}

} // namespace keyvane
