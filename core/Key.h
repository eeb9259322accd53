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

// A key in one byte, as DirectInput and many games keep it: the scan code in bits 0-6 and
// the extended flag in bit 7.
inline constexpr std::uint8_t ScanCodeBits = 0x7F;
inline constexpr std::uint8_t ExtendedBit = 0x80;

// A scan code from 80 on wraps, as a byte's sum does.
[[nodiscard]] constexpr std::uint8_t scanCodeByteOf(Key key) noexcept
{
    return static_cast<std::uint8_t>(key.scanCode + (key.extended ? ExtendedBit : 0u));
}

[[nodiscard]] constexpr Key keyOfScanCodeByte(std::uint8_t byte) noexcept
{
    return {static_cast<std::uint8_t>(byte & ScanCodeBits), (byte & ExtendedBit) != 0};
}

} // namespace keyvane
