#include "ui/win32/AltGrPair.h"

#include "core/platform/win32/KeyMessage.h"

namespace keyvane::win32 {
namespace {

constexpr std::uint32_t KeyDownMessage = 0x0100;    // WM_KEYDOWN
constexpr std::uint32_t SysKeyDownMessage = 0x0104; // WM_SYSKEYDOWN
constexpr std::uint32_t VirtualKeyControl = 0x11;   // VK_CONTROL
constexpr std::uint32_t VirtualKeyMenu = 0x12;      // VK_MENU
constexpr std::uint32_t VirtualKeyLeftControl = 0xA2;
constexpr std::uint32_t VirtualKeyRightMenu = 0xA5;
constexpr Key LeftControl{0x1D, false};
constexpr Key RightAlt{0x38, true};

bool isKeyDown(const QueuedKey& key) noexcept
{
    return key.message == KeyDownMessage || key.message == SysKeyDownMessage;
}

} // namespace

bool isAltGrControl(const QueuedKey& current, const QueuedKey* next) noexcept
{
    const bool leftControl = isKeyDown(current) &&
                             (current.virtualKey == VirtualKeyControl || current.virtualKey == VirtualKeyLeftControl) &&
                             keyOfKeyMessage(current.keyValue) == LeftControl;
    if (!leftControl || next == nullptr) {
        return false;
    }
    return isKeyDown(*next) && (next->virtualKey == VirtualKeyMenu || next->virtualKey == VirtualKeyRightMenu) &&
           keyOfKeyMessage(next->keyValue) == RightAlt && next->time == current.time;
}

std::optional<UserMessage> passToTable(BindingTable& table, const QueuedKey& current, const QueuedKey* next)
{
    if (!isKeyDown(current) || isAltGrControl(current, next)) {
        return std::nullopt;
    }
    return table.keyDown(keyOfKeyMessage(current.keyValue));
}

} // namespace keyvane::win32
