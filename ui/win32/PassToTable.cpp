#include "ui/win32/PassToTable.h"

#include "core/platform/win32/KeyMessage.h"

namespace keyvane::win32 {

std::optional<Key> pressedKey(const QueuedKey& current, const QueuedKey* next)
{
    if (!isKeyDown(current) || isAltGrControl(current, next)) {
        return std::nullopt;
    }
    return keyOfKeyMessage(current.keyValue);
}

std::optional<UserMessage> passToTable(BindingTable& table, const QueuedKey& current, const QueuedKey* next)
{
    const std::optional<Key> key = pressedKey(current, next);
    if (!key) {
        return std::nullopt;
    }
    return table.keyDown(*key);
}

} // namespace keyvane::win32
