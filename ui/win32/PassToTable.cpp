#include "ui/win32/PassToTable.h"

#include "core/platform/win32/KeyMessage.h"

namespace keyvane::win32 {

std::optional<UserMessage> passToTable(BindingTable& table, const QueuedKey& current, const QueuedKey* next)
{
    if (!isKeyDown(current) || isAltGrControl(current, next)) {
        return std::nullopt;
    }
    return table.keyDown(keyOfKeyMessage(current.keyValue));
}

} // namespace keyvane::win32
