#include "core/UsKeyCodes.h"

#include <array>

namespace keyvane {
namespace {

constexpr UsKeyCodes plain(std::uint8_t scanCode, std::uint8_t virtualKey, std::uint8_t hidUsage, std::uint16_t sdl1Key)
{
    return {{scanCode, false}, virtualKey, hidUsage, sdl1Key};
}

constexpr UsKeyCodes extended(std::uint8_t scanCode, std::uint8_t virtualKey, std::uint8_t hidUsage,
                              std::uint16_t sdl1Key)
{
    return {{scanCode, true}, virtualKey, hidUsage, sdl1Key};
}

// From Microsoft's virtual-key code list, the USB HID Usage Tables' keyboard page and
// SDL 1.2's key list. A keypad key keeps its own code whatever the state of Num Lock.
constexpr std::array Table{
    // scan code          VK    HID   SDLKey
    plain(0x01, 0x1B, 0x29, 27),     // Esc
    plain(0x02, 0x31, 0x1E, '1'),    // 1
    plain(0x03, 0x32, 0x1F, '2'),    // 2
    plain(0x04, 0x33, 0x20, '3'),    // 3
    plain(0x05, 0x34, 0x21, '4'),    // 4
    plain(0x06, 0x35, 0x22, '5'),    // 5
    plain(0x07, 0x36, 0x23, '6'),    // 6
    plain(0x08, 0x37, 0x24, '7'),    // 7
    plain(0x09, 0x38, 0x25, '8'),    // 8
    plain(0x0A, 0x39, 0x26, '9'),    // 9
    plain(0x0B, 0x30, 0x27, '0'),    // 0
    plain(0x0C, 0xBD, 0x2D, '-'),    // -
    plain(0x0D, 0xBB, 0x2E, '='),    // =
    plain(0x0E, 0x08, 0x2A, 8),      // Backspace
    plain(0x0F, 0x09, 0x2B, 9),      // Tab
    plain(0x10, 'Q', 0x14, 'q'),     // Q
    plain(0x11, 'W', 0x1A, 'w'),     // W
    plain(0x12, 'E', 0x08, 'e'),     // E
    plain(0x13, 'R', 0x15, 'r'),     // R
    plain(0x14, 'T', 0x17, 't'),     // T
    plain(0x15, 'Y', 0x1C, 'y'),     // Y
    plain(0x16, 'U', 0x18, 'u'),     // U
    plain(0x17, 'I', 0x0C, 'i'),     // I
    plain(0x18, 'O', 0x12, 'o'),     // O
    plain(0x19, 'P', 0x13, 'p'),     // P
    plain(0x1A, 0xDB, 0x2F, '['),    // [
    plain(0x1B, 0xDD, 0x30, ']'),    // ]
    plain(0x1C, 0x0D, 0x28, 13),     // Enter
    plain(0x1D, 0x11, 0xE0, 306),    // Left Ctrl
    plain(0x1E, 'A', 0x04, 'a'),     // A
    plain(0x1F, 'S', 0x16, 's'),     // S
    plain(0x20, 'D', 0x07, 'd'),     // D
    plain(0x21, 'F', 0x09, 'f'),     // F
    plain(0x22, 'G', 0x0A, 'g'),     // G
    plain(0x23, 'H', 0x0B, 'h'),     // H
    plain(0x24, 'J', 0x0D, 'j'),     // J
    plain(0x25, 'K', 0x0E, 'k'),     // K
    plain(0x26, 'L', 0x0F, 'l'),     // L
    plain(0x27, 0xBA, 0x33, ';'),    // ;
    plain(0x28, 0xDE, 0x34, '\''),   // '
    plain(0x29, 0xC0, 0x35, '`'),    // `
    plain(0x2A, 0x10, 0xE1, 304),    // Left Shift
    plain(0x2B, 0xDC, 0x31, '\\'),   // backslash
    plain(0x2C, 'Z', 0x1D, 'z'),     // Z
    plain(0x2D, 'X', 0x1B, 'x'),     // X
    plain(0x2E, 'C', 0x06, 'c'),     // C
    plain(0x2F, 'V', 0x19, 'v'),     // V
    plain(0x30, 'B', 0x05, 'b'),     // B
    plain(0x31, 'N', 0x11, 'n'),     // N
    plain(0x32, 'M', 0x10, 'm'),     // M
    plain(0x33, 0xBC, 0x36, ','),    // ,
    plain(0x34, 0xBE, 0x37, '.'),    // .
    plain(0x35, 0xBF, 0x38, '/'),    // /
    plain(0x36, 0x10, 0xE5, 303),    // Right Shift
    plain(0x37, 0x6A, 0x55, 268),    // Num *
    plain(0x38, 0x12, 0xE2, 308),    // Left Alt
    plain(0x39, 0x20, 0x2C, ' '),    // Space
    plain(0x3A, 0x14, 0x39, 301),    // Caps Lock
    plain(0x3B, 0x70, 0x3A, 282),    // F1
    plain(0x3C, 0x71, 0x3B, 283),    // F2
    plain(0x3D, 0x72, 0x3C, 284),    // F3
    plain(0x3E, 0x73, 0x3D, 285),    // F4
    plain(0x3F, 0x74, 0x3E, 286),    // F5
    plain(0x40, 0x75, 0x3F, 287),    // F6
    plain(0x41, 0x76, 0x40, 288),    // F7
    plain(0x42, 0x77, 0x41, 289),    // F8
    plain(0x43, 0x78, 0x42, 290),    // F9
    plain(0x44, 0x79, 0x43, 291),    // F10
    plain(0x45, 0x90, 0x53, 300),    // Num Lock
    plain(0x46, 0x91, 0x47, 302),    // Scroll Lock
    plain(0x47, 0x67, 0x5F, 263),    // Num 7
    plain(0x48, 0x68, 0x60, 264),    // Num 8
    plain(0x49, 0x69, 0x61, 265),    // Num 9
    plain(0x4A, 0x6D, 0x56, 269),    // Num -
    plain(0x4B, 0x64, 0x5C, 260),    // Num 4
    plain(0x4C, 0x65, 0x5D, 261),    // Num 5
    plain(0x4D, 0x66, 0x5E, 262),    // Num 6
    plain(0x4E, 0x6B, 0x57, 270),    // Num +
    plain(0x4F, 0x61, 0x59, 257),    // Num 1
    plain(0x50, 0x62, 0x5A, 258),    // Num 2
    plain(0x51, 0x63, 0x5B, 259),    // Num 3
    plain(0x52, 0x60, 0x62, 256),    // Num 0
    plain(0x53, 0x6E, 0x63, 266),    // Num .
    plain(0x56, 0xE2, 0x64, '<'),    // the key beside left Shift on 102-key boards
    plain(0x57, 0x7A, 0x44, 292),    // F11
    plain(0x58, 0x7B, 0x45, 293),    // F12
    plain(0x64, 0x7C, 0x68, 294),    // F13
    plain(0x65, 0x7D, 0x69, 295),    // F14
    plain(0x66, 0x7E, 0x6A, 296),    // F15
    plain(0x67, 0x7F, 0x6B, 0),      // F16
    plain(0x68, 0x80, 0x6C, 0),      // F17
    plain(0x69, 0x81, 0x6D, 0),      // F18
    plain(0x6A, 0x82, 0x6E, 0),      // F19
    plain(0x6B, 0x83, 0x6F, 0),      // F20
    plain(0x6C, 0x84, 0x70, 0),      // F21
    plain(0x6D, 0x85, 0x71, 0),      // F22
    plain(0x6E, 0x86, 0x72, 0),      // F23
    plain(0x76, 0x87, 0x73, 0),      // F24
    extended(0x1C, 0x0D, 0x58, 271), // Num Enter
    extended(0x1D, 0x11, 0xE4, 305), // Right Ctrl
    extended(0x35, 0x6F, 0x54, 267), // Num /
    extended(0x37, 0x2C, 0x46, 316), // Print Screen
    extended(0x38, 0x12, 0xE6, 307), // Right Alt
    extended(0x45, 0x13, 0x48, 19),  // Pause
    extended(0x47, 0x24, 0x4A, 278), // Home
    extended(0x48, 0x26, 0x52, 273), // Up
    extended(0x49, 0x21, 0x4B, 280), // Page Up
    extended(0x4B, 0x25, 0x50, 276), // Left
    extended(0x4D, 0x27, 0x4F, 275), // Right
    extended(0x4F, 0x23, 0x4D, 279), // End
    extended(0x50, 0x28, 0x51, 274), // Down
    extended(0x51, 0x22, 0x4E, 281), // Page Down
    extended(0x52, 0x2D, 0x49, 277), // Insert
    extended(0x53, 0x2E, 0x4C, 127), // Delete
    extended(0x5B, 0x5B, 0xE3, 311), // Left Windows
    extended(0x5C, 0x5C, 0xE7, 312), // Right Windows
    extended(0x5D, 0x5D, 0x65, 319), // Application
    // What Print Screen sends with Alt held and Pause with Ctrl held: the same key to HID.
    plain(0x54, 0x2C, 0x46, 317),    // Sys Req
    extended(0x46, 0x03, 0x48, 318), // Break
};

using RowBySlot = std::array<const UsKeyCodes*, KeySlots>;

// Indexed by key: a key is looked up at every load and capture.
const RowBySlot& rowBySlot() noexcept
{
    static const RowBySlot rows = [] {
        RowBySlot bySlot{};
        for (const UsKeyCodes& row : Table) {
            bySlot[slotOf(row.key)] = &row;
        }
        return bySlot;
    }();
    return rows;
}

} // namespace

std::span<const UsKeyCodes> usKeyCodeTable() noexcept
{
    return Table;
}

const UsKeyCodes* usKeyCodesOf(Key key) noexcept
{
    return rowBySlot()[slotOf(key)];
}

std::uint8_t sidedVirtualKeyOf(Key key) noexcept
{
    constexpr std::uint8_t shift = 0x2A;
    constexpr std::uint8_t rightShift = 0x36;
    constexpr std::uint8_t ctrl = 0x1D;
    constexpr std::uint8_t alt = 0x38;
    if (key == Key{shift, false}) {
        return 0xA0;
    }
    if (key == Key{rightShift, false}) {
        return 0xA1;
    }
    if (key.scanCode == ctrl) {
        return key.extended ? 0xA3 : 0xA2;
    }
    if (key.scanCode == alt) {
        return key.extended ? 0xA5 : 0xA4;
    }
    return 0;
}

} // namespace keyvane
