#include "core/KeyCodec.h"

namespace keyvane {
namespace {

constexpr std::uint32_t ExtendedFlag = 0x01000000u;
constexpr std::uint32_t NumLockOrPause = 0x45;

// Swaps Windows' convention for Num Lock and Pause with the keyboard's; its own inverse.
std::int32_t swapNumLockAndPause(std::int32_t keyValue) noexcept
{
    auto bits = static_cast<std::uint32_t>(keyValue);
    if (((bits >> 16) & 0xFFu) == NumLockOrPause) {
        bits ^= ExtendedFlag;
    }
    return static_cast<std::int32_t>(bits);
}

} // namespace

std::int32_t decodeKeyByte(std::uint8_t keyByte) noexcept
{
    const std::uint32_t extended = keyByte >> 7;
    const std::uint32_t scanCode = keyByte & 0x7Fu;
    return static_cast<std::int32_t>((extended << 24) | (scanCode << 16));
}

std::uint8_t encodeKeyByte(std::int32_t heldValue) noexcept
{
    const std::uint32_t keyValue = static_cast<std::uint32_t>(heldValue) - 1u;
    const std::uint32_t scanCode = (keyValue >> 16) & 0xFFu;
    const std::uint32_t highByte = keyValue >> 24;
    return static_cast<std::uint8_t>((scanCode + 128u * highByte) & 0xFFu);
}

std::int32_t heldValueFromKeyDown(std::int32_t lParam) noexcept
{
    return swapNumLockAndPause(lParam);
}

std::string keyName(const KeyNameSource& names, std::int32_t keyValue)
{
    return names.keyName(swapNumLockAndPause(keyValue));
}

} // namespace keyvane
