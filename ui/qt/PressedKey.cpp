#include "ui/qt/PressedKey.h"

#include "core/platform/posix/EvdevScanCodes.h"

#include <linux/input-event-codes.h>

namespace keyvane::qt {
namespace {

constexpr std::uint32_t RepeatCountOne = 1;
constexpr std::uint32_t ExtendedBit = 1u << 24;
constexpr std::uint32_t AltContextBit = 1u << 29;
constexpr std::uint32_t PreviouslyDownBit = 1u << 30;

// The keyboard sends other codes for Print Screen with Alt held (SysRq) and for Pause
// with Ctrl held (Break).
ScanCode scanCodeWithModifiers(const PressedKey& key) noexcept
{
    if (key.evdevCode == KEY_SYSRQ && key.altHeld) {
        return {0x54, false};
    }
    if (key.evdevCode == KEY_PAUSE && key.ctrlHeld) {
        return {0x46, true};
    }
    return scanCodeOfEvdev(key.evdevCode);
}

} // namespace

std::int32_t keyValueOf(const PressedKey& key) noexcept
{
    const ScanCode scanCode = scanCodeWithModifiers(key);
    std::uint32_t bits = RepeatCountOne | (std::uint32_t{scanCode.code} << 16);
    if (scanCode.extended) {
        bits |= ExtendedBit;
    }
    if (key.altHeld) {
        bits |= AltContextBit;
    }
    if (key.autoRepeat) {
        bits |= PreviouslyDownBit;
    }
    return static_cast<std::int32_t>(bits);
}

} // namespace keyvane::qt
