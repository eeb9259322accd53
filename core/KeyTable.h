#pragma once

#include "core/Key.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace keyvane {

// How a US-English layout names a key.
enum class KeyNaming : std::uint8_t {
    Character, // by the character it types, so other layouts name it otherwise ("Q")
    Own,       // by a name of its own, the same on every layout ("Esc", "Num 7")
    None,      // not at all: a media or language key, known by its codes alone
};

// Everything Keyvane knows of one key. A code is 0 where the key has none.
struct KeyFacts {
    Key key;
    KeyNaming naming = KeyNaming::None;
    std::string_view usName;          // as a US-English Windows names it; "" for KeyNaming::None
    std::uint8_t virtualKey = 0;      // Windows' virtual-key code, either hand's modifiers alike
    std::uint8_t sidedVirtualKey = 0; // Shift's, Ctrl's and Alt's code of their own hand (A0-A5)
    std::uint8_t hidUsage = 0;        // USB HID keyboard page, as SDL 2 and 3 number their scan codes
    std::uint16_t sdl1Key = 0;        // SDL 1.2's SDLKey
    std::uint16_t evdevCode = 0;      // Linux's input code (linux/input-event-codes.h)
};

namespace key_rows {

constexpr KeyFacts character(std::uint8_t scanCode, std::string_view name, std::uint8_t virtualKey,
                             std::uint8_t hidUsage, std::uint16_t sdl1Key, std::uint16_t evdevCode)
{
    return {{scanCode, false}, KeyNaming::Character, name, virtualKey, 0, hidUsage, sdl1Key, evdevCode};
}

constexpr KeyFacts named(std::uint8_t scanCode, std::string_view name, std::uint8_t virtualKey, std::uint8_t hidUsage,
                         std::uint16_t sdl1Key, std::uint16_t evdevCode)
{
    return {{scanCode, false}, KeyNaming::Own, name, virtualKey, 0, hidUsage, sdl1Key, evdevCode};
}

constexpr KeyFacts namedExtended(std::uint8_t scanCode, std::string_view name, std::uint8_t virtualKey,
                                 std::uint8_t hidUsage, std::uint16_t sdl1Key, std::uint16_t evdevCode)
{
    return {{scanCode, true}, KeyNaming::Own, name, virtualKey, 0, hidUsage, sdl1Key, evdevCode};
}

// Shift, Ctrl and Alt: one virtual key for both hands, and one of each hand's own.
constexpr KeyFacts modifier(std::uint8_t scanCode, std::string_view name, std::uint8_t virtualKey,
                            std::uint8_t hidUsage, std::uint16_t sdl1Key, std::uint16_t evdevCode,
                            std::uint8_t sidedVirtualKey)
{
    return {{scanCode, false}, KeyNaming::Own, name, virtualKey, sidedVirtualKey, hidUsage, sdl1Key, evdevCode};
}

constexpr KeyFacts modifierExtended(std::uint8_t scanCode, std::string_view name, std::uint8_t virtualKey,
                                    std::uint8_t hidUsage, std::uint16_t sdl1Key, std::uint16_t evdevCode,
                                    std::uint8_t sidedVirtualKey)
{
    return {{scanCode, true}, KeyNaming::Own, name, virtualKey, sidedVirtualKey, hidUsage, sdl1Key, evdevCode};
}

constexpr KeyFacts unnamed(std::uint8_t scanCode, std::uint16_t evdevCode)
{
    return {{scanCode, false}, KeyNaming::None, {}, 0, 0, 0, 0, evdevCode};
}

constexpr KeyFacts unnamedExtended(std::uint8_t scanCode, std::uint16_t evdevCode)
{
    return {{scanCode, true}, KeyNaming::None, {}, 0, 0, 0, 0, evdevCode};
}

// Every key Keyvane knows: a 105-key board, F13 to F24, and the language and media keys
// that a US layout does not name. From Windows' US layout, Microsoft's virtual-key code
// list, the USB HID Usage Tables' keyboard page, SDL 1.2's key list and Linux's input
// codes. A keypad key keeps its own codes whatever the state of Num Lock.
//
// Of keys that store one value in an encoding, the earlier row is the one the value stands
// for: the main or left-hand key (Enter, Ctrl, Alt, "/"), Print Screen before Sys Req, and
// the arrows and the keys above them before the keypad keys whose plain scan codes they
// share, as games that drop the E0 prefix read them.
// clang-format off
inline constexpr std::array KeyTable{
    //                scan  name             VK    HID   SDL   evdev sided VK
    named(            0x01, "Esc",           0x1B, 0x29, 27,   1),
    character(        0x02, "1",             0x31, 0x1E, '1',  2),
    character(        0x03, "2",             0x32, 0x1F, '2',  3),
    character(        0x04, "3",             0x33, 0x20, '3',  4),
    character(        0x05, "4",             0x34, 0x21, '4',  5),
    character(        0x06, "5",             0x35, 0x22, '5',  6),
    character(        0x07, "6",             0x36, 0x23, '6',  7),
    character(        0x08, "7",             0x37, 0x24, '7',  8),
    character(        0x09, "8",             0x38, 0x25, '8',  9),
    character(        0x0A, "9",             0x39, 0x26, '9',  10),
    character(        0x0B, "0",             0x30, 0x27, '0',  11),
    character(        0x0C, "-",             0xBD, 0x2D, '-',  12),
    character(        0x0D, "=",             0xBB, 0x2E, '=',  13),
    named(            0x0E, "Backspace",     0x08, 0x2A, 8,    14),
    named(            0x0F, "Tab",           0x09, 0x2B, 9,    15),
    character(        0x10, "Q",             'Q',  0x14, 'q',  16),
    character(        0x11, "W",             'W',  0x1A, 'w',  17),
    character(        0x12, "E",             'E',  0x08, 'e',  18),
    character(        0x13, "R",             'R',  0x15, 'r',  19),
    character(        0x14, "T",             'T',  0x17, 't',  20),
    character(        0x15, "Y",             'Y',  0x1C, 'y',  21),
    character(        0x16, "U",             'U',  0x18, 'u',  22),
    character(        0x17, "I",             'I',  0x0C, 'i',  23),
    character(        0x18, "O",             'O',  0x12, 'o',  24),
    character(        0x19, "P",             'P',  0x13, 'p',  25),
    character(        0x1A, "[",             0xDB, 0x2F, '[',  26),
    character(        0x1B, "]",             0xDD, 0x30, ']',  27),
    named(            0x1C, "Enter",         0x0D, 0x28, 13,   28),
    modifier(         0x1D, "Ctrl",          0x11, 0xE0, 306,  29,  0xA2),
    character(        0x1E, "A",             'A',  0x04, 'a',  30),
    character(        0x1F, "S",             'S',  0x16, 's',  31),
    character(        0x20, "D",             'D',  0x07, 'd',  32),
    character(        0x21, "F",             'F',  0x09, 'f',  33),
    character(        0x22, "G",             'G',  0x0A, 'g',  34),
    character(        0x23, "H",             'H',  0x0B, 'h',  35),
    character(        0x24, "J",             'J',  0x0D, 'j',  36),
    character(        0x25, "K",             'K',  0x0E, 'k',  37),
    character(        0x26, "L",             'L',  0x0F, 'l',  38),
    character(        0x27, ";",             0xBA, 0x33, ';',  39),
    character(        0x28, "'",             0xDE, 0x34, '\'', 40),
    character(        0x29, "`",             0xC0, 0x35, '`',  41),
    modifier(         0x2A, "Shift",         0x10, 0xE1, 304,  42,  0xA0),
    character(        0x2B, "\\",            0xDC, 0x31, '\\', 43),
    character(        0x2C, "Z",             'Z',  0x1D, 'z',  44),
    character(        0x2D, "X",             'X',  0x1B, 'x',  45),
    character(        0x2E, "C",             'C',  0x06, 'c',  46),
    character(        0x2F, "V",             'V',  0x19, 'v',  47),
    character(        0x30, "B",             'B',  0x05, 'b',  48),
    character(        0x31, "N",             'N',  0x11, 'n',  49),
    character(        0x32, "M",             'M',  0x10, 'm',  50),
    character(        0x33, ",",             0xBC, 0x36, ',',  51),
    character(        0x34, ".",             0xBE, 0x37, '.',  52),
    character(        0x35, "/",             0xBF, 0x38, '/',  53),
    modifier(         0x36, "Right Shift",   0x10, 0xE5, 303,  54,  0xA1),
    named(            0x37, "Num *",         0x6A, 0x55, 268,  55),
    modifier(         0x38, "Alt",           0x12, 0xE2, 308,  56,  0xA4),
    named(            0x39, "Space",         0x20, 0x2C, ' ',  57),
    named(            0x3A, "Caps Lock",     0x14, 0x39, 301,  58),
    named(            0x3B, "F1",            0x70, 0x3A, 282,  59),
    named(            0x3C, "F2",            0x71, 0x3B, 283,  60),
    named(            0x3D, "F3",            0x72, 0x3C, 284,  61),
    named(            0x3E, "F4",            0x73, 0x3D, 285,  62),
    named(            0x3F, "F5",            0x74, 0x3E, 286,  63),
    named(            0x40, "F6",            0x75, 0x3F, 287,  64),
    named(            0x41, "F7",            0x76, 0x40, 288,  65),
    named(            0x42, "F8",            0x77, 0x41, 289,  66),
    named(            0x43, "F9",            0x78, 0x42, 290,  67),
    named(            0x44, "F10",           0x79, 0x43, 291,  68),
    named(            0x45, "Num Lock",      0x90, 0x53, 300,  69),
    named(            0x46, "Scroll Lock",   0x91, 0x47, 302,  70),
    namedExtended(    0x47, "Home",          0x24, 0x4A, 278,  102),
    namedExtended(    0x48, "Up",            0x26, 0x52, 273,  103),
    namedExtended(    0x49, "Page Up",       0x21, 0x4B, 280,  104),
    namedExtended(    0x4B, "Left",          0x25, 0x50, 276,  105),
    namedExtended(    0x4D, "Right",         0x27, 0x4F, 275,  106),
    namedExtended(    0x4F, "End",           0x23, 0x4D, 279,  107),
    namedExtended(    0x50, "Down",          0x28, 0x51, 274,  108),
    namedExtended(    0x51, "Page Down",     0x22, 0x4E, 281,  109),
    namedExtended(    0x52, "Insert",        0x2D, 0x49, 277,  110),
    namedExtended(    0x53, "Delete",        0x2E, 0x4C, 127,  111),
    named(            0x47, "Num 7",         0x67, 0x5F, 263,  71),
    named(            0x48, "Num 8",         0x68, 0x60, 264,  72),
    named(            0x49, "Num 9",         0x69, 0x61, 265,  73),
    named(            0x4A, "Num -",         0x6D, 0x56, 269,  74),
    named(            0x4B, "Num 4",         0x64, 0x5C, 260,  75),
    named(            0x4C, "Num 5",         0x65, 0x5D, 261,  76),
    named(            0x4D, "Num 6",         0x66, 0x5E, 262,  77),
    named(            0x4E, "Num +",         0x6B, 0x57, 270,  78),
    named(            0x4F, "Num 1",         0x61, 0x59, 257,  79),
    named(            0x50, "Num 2",         0x62, 0x5A, 258,  80),
    named(            0x51, "Num 3",         0x63, 0x5B, 259,  81),
    named(            0x52, "Num 0",         0x60, 0x62, 256,  82),
    named(            0x53, "Num Del",       0x6E, 0x63, 266,  83),
    character(        0x56, "\\",            0xE2, 0x64, '<',  86), // beside left Shift on 102-key boards
    named(            0x57, "F11",           0x7A, 0x44, 292,  87),
    named(            0x58, "F12",           0x7B, 0x45, 293,  88),
    named(            0x64, "F13",           0x7C, 0x68, 294,  183),
    named(            0x65, "F14",           0x7D, 0x69, 295,  184),
    named(            0x66, "F15",           0x7E, 0x6A, 296,  185),
    named(            0x67, "F16",           0x7F, 0x6B, 0,    186),
    named(            0x68, "F17",           0x80, 0x6C, 0,    187),
    named(            0x69, "F18",           0x81, 0x6D, 0,    188),
    named(            0x6A, "F19",           0x82, 0x6E, 0,    189),
    named(            0x6B, "F20",           0x83, 0x6F, 0,    190),
    named(            0x6C, "F21",           0x84, 0x70, 0,    191),
    named(            0x6D, "F22",           0x85, 0x71, 0,    192),
    named(            0x6E, "F23",           0x86, 0x72, 0,    193),
    named(            0x76, "F24",           0x87, 0x73, 0,    194),
    namedExtended(    0x1C, "Num Enter",     0x0D, 0x58, 271,  96),
    modifierExtended( 0x1D, "Right Ctrl",    0x11, 0xE4, 305,  97,  0xA3),
    namedExtended(    0x35, "Num /",         0x6F, 0x54, 267,  98),
    namedExtended(    0x37, "Prnt Scrn",     0x2C, 0x46, 316,  99),
    modifierExtended( 0x38, "Right Alt",     0x12, 0xE6, 307,  100, 0xA5),
    namedExtended(    0x45, "Pause",         0x13, 0x48, 19,   119),
    namedExtended(    0x5B, "Left Windows",  0x5B, 0xE3, 311,  125),
    namedExtended(    0x5C, "Right Windows", 0x5C, 0xE7, 312,  126),
    namedExtended(    0x5D, "Application",   0x5D, 0x65, 319,  127),
    // What Print Screen sends with Alt held and Pause with Ctrl held: the same key to HID
    // and to Linux.
    named(            0x54, "Sys Req",       0x2C, 0x46, 317,  0),
    namedExtended(    0x46, "Break",         0x03, 0x48, 318,  0),
    // Named by Windows, stored by scan code only.
    namedExtended(    0x54, "<00>",          0,    0,    0,    0),
    namedExtended(    0x56, "Help",          0,    0,    0,    0),
    // Language and media keys: only their scan codes are stored.
    unnamed(          0x76,                                    85), // Zenkaku/Hankaku, which sends F24's code
    unnamed(          0x73,                                    89), // Ro
    unnamed(          0x78,                                    90), // Katakana
    unnamed(          0x77,                                    91), // Hiragana
    unnamed(          0x79,                                    92), // Henkan
    unnamed(          0x70,                                    93), // Katakana/Hiragana
    unnamed(          0x7B,                                    94), // Muhenkan
    unnamed(          0x5C,                                    95), // keypad Japanese comma
    unnamedExtended(  0x20,                                    113), // Mute
    unnamedExtended(  0x2E,                                    114), // Volume Down
    unnamedExtended(  0x30,                                    115), // Volume Up
    unnamedExtended(  0x5E,                                    116), // Power
    unnamed(          0x59,                                    117), // keypad =
    unnamed(          0x7E,                                    121), // keypad comma
    // The language keys send a make code only, with the top bit set.
    unnamed(          0x72,                                    122), // Hangul
    unnamed(          0x71,                                    123), // Hanja
    unnamed(          0x7D,                                    124), // Yen
    unnamedExtended(  0x68,                                    128), // Stop
    unnamedExtended(  0x21,                                    140), // Calculator
    unnamedExtended(  0x5F,                                    142), // Sleep
    unnamedExtended(  0x63,                                    143), // Wake Up
    unnamedExtended(  0x6C,                                    155), // Mail
    unnamedExtended(  0x66,                                    156), // Favourites
    unnamedExtended(  0x6B,                                    157), // My Computer
    unnamedExtended(  0x6A,                                    158), // Back
    unnamedExtended(  0x69,                                    159), // Forward
    unnamedExtended(  0x19,                                    163), // Next Track
    unnamedExtended(  0x22,                                    164), // Play/Pause
    unnamedExtended(  0x10,                                    165), // Previous Track
    unnamedExtended(  0x24,                                    166), // Stop media
    unnamedExtended(  0x32,                                    172), // Web Home
    unnamedExtended(  0x67,                                    173), // Refresh
    unnamedExtended(  0x65,                                    217), // Search
    unnamedExtended(  0x6D,                                    226), // Media Select
};
// clang-format on

} // namespace key_rows

using key_rows::KeyTable;

// The key of a US name, for code that means one key ("Right Alt"); a name that the table
// lacks does not compile.
[[nodiscard]] consteval Key keyCalled(std::string_view usName)
{
    for (const KeyFacts& facts : KeyTable) {
        if (facts.naming != KeyNaming::None && facts.usName == usName) {
            return facts.key;
        }
    }
    throw "no key has that name";
}

// The main twin of a right-hand key that games may merge with it (Right Ctrl's is Ctrl,
// Num Enter's Enter); any other key is its own.
[[nodiscard]] Key mainTwinOf(Key key) noexcept;

// A key's facts: its first row, or null for a key the table lacks.
[[nodiscard]] const KeyFacts* factsOf(Key key) noexcept;

} // namespace keyvane
