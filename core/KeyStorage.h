#pragma once

#include "core/KeyEncodings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace keyvane {

// The widths a binding may take, in bytes.
inline constexpr std::array AllowedBytes{1, 2, 4};

// Whether a game tells the right-hand keys from their main twins. Some turn Right Ctrl,
// Right Shift, Right Alt and Num Enter into Ctrl, Shift, Alt and Enter before they store
// or look up a key: a right-hand key's own value would never match a key press there.
enum class KeySides : std::uint8_t {
    Apart,  // every key stores its own value
    Merged, // a right-hand key stores its main twin's value
};

inline constexpr std::array AllKeySides{KeySides::Apart, KeySides::Merged};

// The name "Keyvane.ini" gives a choice of sides ("Merged").
[[nodiscard]] std::string_view nameOf(KeySides sides) noexcept;
// The choice of sides of a name, matched without regard to case.
[[nodiscard]] std::optional<KeySides> keySidesNamed(std::string_view name) noexcept;

// How one binding keeps its key in the target file: the encoding, the width in bytes
// (little-endian), the value that means "no key" to the game, and whether the right-hand
// keys store their main twins' values.
struct KeyStorage {
    KeyEncoding encoding = KeyEncoding::ScanCode;
    int bytes = 1;
    std::uint32_t unbound = 0;
    KeySides sides = KeySides::Apart;
    friend bool operator==(const KeyStorage&, const KeyStorage&) = default;
};

// What a game tells keys apart by: two bindings clash when their stored keys are equal,
// the same value stored the same way. Names are no guide: one value may stand for two keys
// (both Ctrl keys as a virtual key), and names need not be unique on every layout.
struct StoredKey {
    std::uint32_t value = 0;
    KeyEncoding encoding = KeyEncoding::ScanCode;
    int bytes = 1;
    friend bool operator==(const StoredKey&, const StoredKey&) = default;
    friend bool operator<(const StoredKey& a, const StoredKey& b)
    {
        return std::tie(a.value, a.encoding, a.bytes) < std::tie(b.value, b.encoding, b.bytes);
    }
};

[[nodiscard]] inline StoredKey storedKeyOf(std::uint32_t value, const KeyStorage& storage) noexcept
{
    return {value, storage.encoding, storage.bytes};
}

// The value of `bytes` little-endian bytes.
[[nodiscard]] std::uint32_t littleEndianValue(std::string_view bytes) noexcept;
// `value` as `bytes` little-endian bytes.
[[nodiscard]] std::string littleEndianBytes(std::uint32_t value, int bytes);
// The largest value that `bytes` bytes hold.
[[nodiscard]] std::uint32_t largestValue(int bytes) noexcept;

} // namespace keyvane
