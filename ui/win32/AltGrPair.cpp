#include "ui/win32/AltGrPair.h"

namespace keyvane::win32 {
namespace {

constexpr std::uint32_t VirtualKeyControl = 0x11; // VK_CONTROL
constexpr std::uint32_t VirtualKeyMenu = 0x12;    // VK_MENU
constexpr std::uint32_t VirtualKeyLeftControl = 0xA2;
constexpr std::uint32_t VirtualKeyRightMenu = 0xA5;
constexpr std::uint32_t ScanCodeControl = 0x1D;
constexpr std::uint32_t ScanCodeAlt = 0x38;

bool isKeyDown(const QueuedKey& key) noexcept
{
    return key.message == WM_KEYDOWN_ID || key.message == WM_SYSKEYDOWN_ID;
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

void passToTable(BindingTable& table, const QueuedKey& current, const QueuedKey* next, bool& handled)
{
    if (isAltGrControl(current, next)) {
        return;
    }
    table.AppMessage(current.message, current.keyValue, handled);
}

} // namespace keyvane::win32
