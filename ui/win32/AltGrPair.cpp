#include "ui/win32/AltGrPair.h"

namespace keyvane::win32 {
namespace {

constexpr std::uint32_t KeyDownMessage = 0x0100;    // WM_KEYDOWN
constexpr std::uint32_t SysKeyDownMessage = 0x0104; // WM_SYSKEYDOWN
constexpr std::uint32_t VirtualKeyControl = 0x11;   // VK_CONTROL
constexpr std::uint32_t VirtualKeyMenu = 0x12;      // VK_MENU
constexpr std::uint32_t VirtualKeyLeftControl = 0xA2;
constexpr std::uint32_t VirtualKeyRightMenu = 0xA5;
constexpr std::uint32_t ScanCodeControl = 0x1D;
constexpr std::uint32_t ScanCodeAlt = 0x38;

bool isKeyDown(const QueuedKey& key) noexcept
{
    return key.message == KeyDownMessage || key.message == SysKeyDownMessage;
}

std::uint32_t scanCode(const QueuedKey& key) noexcept
{
    return (static_cast<std::uint32_t>(key.keyValue) >> 16) & 0xFFu;
}

bool isExtended(const QueuedKey& key) noexcept
{
    return (static_cast<std::uint32_t>(key.keyValue) & 0x01000000u) != 0;
}

} // namespace

bool isAltGrControl(const QueuedKey& current, const QueuedKey* next) noexcept
{
    const bool leftControl = isKeyDown(current) &&
                             (current.virtualKey == VirtualKeyControl || current.virtualKey == VirtualKeyLeftControl) &&
                             scanCode(current) == ScanCodeControl && !isExtended(current);
    if (!leftControl || next == nullptr) {
        return false;
    }
    return isKeyDown(*next) && (next->virtualKey == VirtualKeyMenu || next->virtualKey == VirtualKeyRightMenu) &&
           scanCode(*next) == ScanCodeAlt && isExtended(*next) && next->time == current.time;
}

void passToTable(BindingTable& table, const QueuedKey& current, const QueuedKey* next)
{
    if (isKeyDown(current) && !isAltGrControl(current, next)) {
        table.keyDown(current.keyValue);
    }
}

} // namespace keyvane::win32
