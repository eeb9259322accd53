#include "ui/win32/AltGrPair.h"

#include "core/KeyTable.h"
#include "core/platform/win32/KeyMessage.h"

#include <windows.h>

namespace keyvane::win32 {
namespace {

constexpr Key LeftControl = keyCalled("Ctrl");
constexpr Key RightAlt = keyCalled("Right Alt");

} // namespace

bool isKeyDown(const QueuedKey& key) noexcept
{
    return key.message == WM_KEYDOWN || key.message == WM_SYSKEYDOWN;
}

bool isAltGrControl(const QueuedKey& current, const QueuedKey* next) noexcept
{
    const bool leftControl = isKeyDown(current) &&
                             (current.virtualKey == VK_CONTROL || current.virtualKey == VK_LCONTROL) &&
                             keyOfKeyMessage(current.keyValue) == LeftControl;
    if (!leftControl || next == nullptr) {
        return false;
    }
    return isKeyDown(*next) && (next->virtualKey == VK_MENU || next->virtualKey == VK_RMENU) &&
           keyOfKeyMessage(next->keyValue) == RightAlt && next->time == current.time;
}

} // namespace keyvane::win32
