#include "ui/qt/PressedKey.h"

#include "core/KeyTable.h"
#include "core/platform/posix/EvdevScanCodes.h"

#include <linux/input-event-codes.h>

namespace keyvane::qt {

Key keyOf(const PressedKey& key) noexcept
{
    // The keyboard sends other codes for Print Screen with Alt held (SysRq) and for Pause
    // with Ctrl held (Break).
    if (key.evdevCode == KEY_SYSRQ && key.altHeld) {
        return keyCalled("Sys Req");
    }
    if (key.evdevCode == KEY_PAUSE && key.ctrlHeld) {
        return keyCalled("Break");
    }
    return keyOfEvdev(key.evdevCode);
}

} // namespace keyvane::qt
