#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace keyvane {

// How a game numbers keys in its file.
enum class KeyEncoding : std::uint8_t {
    ScanCode,        // scan code in bits 0-6, extended flag in bit 7 (DirectInput's numbering)
    PlainScanCode,   // bits 0-6 only: an extended key stores its base code
    VirtualKey,      // Windows' virtual-key code, either hand's Shift, Ctrl and Alt alike
    VirtualKeySided, // the same with A0-A5 for left and right Shift, Ctrl and Alt
    HidUsage,        // the USB HID keyboard usage, SDL 2 and 3's SDL_Scancode
    Sdl1Key,         // SDL 1.2's SDLKey
};

// What Keyvane knows of one encoding.
struct EncodingFacts {
    KeyEncoding encoding = KeyEncoding::ScanCode;
    std::string_view name;        // as "Keyvane.ini" writes it ("HidUsage")
    std::string_view words;       // in a player's words ("USB key codes, as SDL 2 keeps them")
    int smallestWidth = 1;        // the fewest bytes that hold every value
    std::uint32_t valueLimit = 0; // every value of a key lies below it
    bool followsLayout = false;   // a character key's value is what it types in the layout in use
};

// Every encoding, in the order a user meets them and a search tries them: the default first.
// The storage names, the maker's words and the help all come from here.
inline constexpr std::array EncodingTable{
    EncodingFacts{KeyEncoding::ScanCode, "ScanCode", "scan codes", 1, 0x100, false},
    EncodingFacts{KeyEncoding::PlainScanCode, "PlainScanCode", "plain scan codes, one for both keys of a pair", 1, 0x80,
                  false},
    EncodingFacts{KeyEncoding::VirtualKey, "VirtualKey", "Windows key codes", 1, 0x100, true},
    EncodingFacts{KeyEncoding::VirtualKeySided, "VirtualKeySided", "Windows key codes, left and right apart", 1, 0x100,
                  true},
    EncodingFacts{KeyEncoding::HidUsage, "HidUsage", "USB key codes, as SDL 2 keeps them", 1, 0x100, false},
    // SDLKey runs to 322.
    EncodingFacts{KeyEncoding::Sdl1Key, "Sdl1Key", "SDL 1.2 key codes", 2, 0x200, true},
};

inline constexpr std::array AllKeyEncodings = [] {
    std::array<KeyEncoding, EncodingTable.size()> encodings{};
    std::ranges::transform(EncodingTable, encodings.begin(), &EncodingFacts::encoding);
    return encodings;
}();

// The row of an encoding.
[[nodiscard]] constexpr const EncodingFacts& factsOf(KeyEncoding encoding) noexcept
{
    return EncodingTable[static_cast<std::size_t>(encoding)];
}

// The fewest bytes that hold `largest`.
[[nodiscard]] constexpr int fewestBytesHolding(std::uint32_t largest) noexcept
{
    int bytes = 1;
    while (bytes < 4 && (largest >> (8 * bytes)) != 0) {
        ++bytes;
    }
    return bytes;
}

// Each encoding has its row at its own place, and its smallest width is the fewest bytes
// that hold its values.
static_assert(std::ranges::all_of(EncodingTable, [](const EncodingFacts& row) {
    return &factsOf(row.encoding) == &row && row.smallestWidth == fewestBytesHolding(row.valueLimit - 1);
}));

// The name "Keyvane.ini" gives an encoding ("HidUsage").
[[nodiscard]] constexpr std::string_view nameOf(KeyEncoding encoding) noexcept
{
    return factsOf(encoding).name;
}
// The encoding of a name, matched without regard to case.
[[nodiscard]] std::optional<KeyEncoding> keyEncodingNamed(std::string_view name) noexcept;
// The fewest bytes that hold every value of the encoding.
[[nodiscard]] constexpr int minimumBytes(KeyEncoding encoding) noexcept
{
    return factsOf(encoding).smallestWidth;
}

} // namespace keyvane
