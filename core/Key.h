#pragma once

#include <cstddef>
#include <cstdint>

namespace keyvane {

// A key of the keyboard: the set-1 scan code it sends and whether it sends the extended
// (E0) prefix. Num Lock is 45 and Pause 45 extended, as games store them; Windows reports
// the two the other way round, which its conversion undoes.
struct Key {
    std::uint8_t scanCode = 0;
    bool extended = false;
    friend bool operator==(const Key&, const Key&) = default;
};

// Keys are counted in this order (plain keys by scan code, then the extended ones), for
// tables indexed by key.
inline constexpr std::size_t KeySlots = 512;

[[nodiscard]] constexpr std::size_t slotOf(Key key) noexcept
{
    return key.scanCode + (key.extended ? 256u : 0u);
}

[[nodiscard]] constexpr Key keyInSlot(std::size_t slot) noexcept
{
    return {static_cast<std::uint8_t>(slot % 256), slot >= 256};
}

} // namespace keyvane
