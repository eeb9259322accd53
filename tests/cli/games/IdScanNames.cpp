/*
 * Turns a scan code into the short name a player would see, by trying two constant tables in turn:
 * a searched list of longer names, then an array indexed by the code itself. Codes that no key
 * press can produce are answered before either table is consulted, so the caller gets a string for
 * every value.
 */
#include "tests/cli/games/IdScanNames.h"

#include "tests/cli/games/NamedValues.h"

namespace keyvane::testing::games {
namespace {

// Keys whose names are longer than one character; looked up first.
constexpr std::array ExtScanNames{
    NamedValue{0x01, "Esc"},   NamedValue{0x0E, "BkSp"},  NamedValue{0x0F, "Tab"},    NamedValue{0x1D, "Ctrl"},
    NamedValue{0x2A, "LShft"}, NamedValue{0x39, "Space"}, NamedValue{0x3A, "CapsLk"}, NamedValue{0x3B, "F1"},
    NamedValue{0x3C, "F2"},    NamedValue{0x3D, "F3"},    NamedValue{0x3E, "F4"},     NamedValue{0x3F, "F5"},
    NamedValue{0x40, "F6"},    NamedValue{0x41, "F7"},    NamedValue{0x42, "F8"},     NamedValue{0x43, "F9"},
    NamedValue{0x44, "F10"},   NamedValue{0x57, "F11"},   NamedValue{0x59, "F12"},    NamedValue{0x46, "ScrlLk"},
    NamedValue{0x1C, "Enter"}, NamedValue{0x36, "RShft"}, NamedValue{0x37, "PrtSc"},  NamedValue{0x38, "Alt"},
    NamedValue{0x47, "Home"},  NamedValue{0x49, "PgUp"},  NamedValue{0x4F, "End"},    NamedValue{0x51, "PgDn"},
    NamedValue{0x52, "Ins"},   NamedValue{0x53, "Del"},   NamedValue{0x45, "NumLk"},  NamedValue{0x48, "Up"},
    NamedValue{0x50, "Down"},  NamedValue{0x4B, "Left"},  NamedValue{0x4D, "Right"},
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
    // The message keeps the hex value, so a wrong byte in a config can still be recognised in a
    // failed comparison.
    if (scanCode == 0 || scanCode >= 0x80) {
        return "(no key " + hexValue(scanCode) + ")";
    }
    // This lookup has to come first: 0x4B must give "Left", though the array holds a glyph there,
    // and 0x51 gives "PgDn" although it lies just past the array's last index, 0x50.
    if (const auto name = nameIn(ExtScanNames, scanCode)) {
        return std::string(*name);
    }
    // The array ends before the accepted range does, so the size check guards codes such as 0x60,
    // which become "?". A code inside it indexes directly: 0x1E gives "A".
    return std::string(scanCode < ScanNames.size() ? ScanNames[scanCode] : "?");
}

} // namespace keyvane::testing::games
