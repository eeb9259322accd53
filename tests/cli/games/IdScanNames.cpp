#include "tests/cli/games/IdScanNames.h"

#include <array>
#include <string_view>

namespace keyvane::testing::games {
namespace {

struct NamedCode {
    GameValue code;
    std::string_view name;
};

// Keys whose names are longer than one character; looked up first.
constexpr std::array ExtScanNames{
    NamedCode{0x01, "Esc"},   NamedCode{0x0E, "BkSp"},  NamedCode{0x0F, "Tab"},    NamedCode{0x1D, "Ctrl"},
    NamedCode{0x2A, "LShft"}, NamedCode{0x39, "Space"}, NamedCode{0x3A, "CapsLk"}, NamedCode{0x3B, "F1"},
    NamedCode{0x3C, "F2"},    NamedCode{0x3D, "F3"},    NamedCode{0x3E, "F4"},     NamedCode{0x3F, "F5"},
    NamedCode{0x40, "F6"},    NamedCode{0x41, "F7"},    NamedCode{0x42, "F8"},     NamedCode{0x43, "F9"},
    NamedCode{0x44, "F10"},   NamedCode{0x57, "F11"},   NamedCode{0x59, "F12"},    NamedCode{0x46, "ScrlLk"},
    NamedCode{0x1C, "Enter"}, NamedCode{0x36, "RShft"}, NamedCode{0x37, "PrtSc"},  NamedCode{0x38, "Alt"},
    NamedCode{0x47, "Home"},  NamedCode{0x49, "PgUp"},  NamedCode{0x4F, "End"},    NamedCode{0x51, "PgDn"},
    NamedCode{0x52, "Ins"},   NamedCode{0x53, "Del"},   NamedCode{0x45, "NumLk"},  NamedCode{0x48, "Up"},
    NamedCode{0x50, "Down"},  NamedCode{0x4B, "Left"},  NamedCode{0x4D, "Right"},
};

// The one-character names from scan code 00 on; "?" is a key without one. The arrows'
// entries are glyphs of the game's font, always shadowed by the names above.
constexpr std::array<std::string_view, 0x51> ScanNames{
    "?",    "?", "1", "2", "3", "4", "5", "6", "7",    "8", "9", "0",    "-", "+",    "?", "?", // 00
    "Q",    "W", "E", "R", "T", "Y", "U", "I", "O",    "P", "[", "]",    "|", "?",    "A", "S", // 10
    "D",    "F", "G", "H", "J", "K", "L", ";", "\"",   "?", "?", "?",    "Z", "X",    "C", "V", // 20
    "B",    "N", "M", ",", ".", "/", "?", "?", "?",    "?", "?", "?",    "?", "?",    "?", "?", // 30
    "?",    "?", "?", "?", "?", "?", "?", "?", "\x0F", "?", "-", "\x15", "5", "\x11", "+", "?", // 40
    "\x13",                                                                                     // 50
};

} // namespace

std::string idScanName(GameValue scanCode)
{
    if (scanCode == 0 || scanCode >= 0x80) {
        return "(no key " + hexValue(scanCode) + ")";
    }
    for (const NamedCode& named : ExtScanNames) {
        if (named.code == scanCode) {
            return std::string(named.name);
        }
    }
    return std::string(scanCode < ScanNames.size() ? ScanNames[scanCode] : "?");
}

} // namespace keyvane::testing::games
