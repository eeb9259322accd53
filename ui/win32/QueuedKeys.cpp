#include "ui/win32/QueuedKeys.h"

#include <cstdint>

namespace keyvane::win32 {
namespace {

QueuedKey queuedKey(const MSG& message)
{
    return {message.message, static_cast<std::uint32_t>(message.wParam), static_cast<std::int32_t>(message.lParam),
            static_cast<std::uint32_t>(message.time)};
}

} // namespace

KeyInQueue keyInQueue(const MSG& message)
{
    KeyInQueue keys{queuedKey(message), std::nullopt};
    MSG following{};
    if (PeekMessageA(&following, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE | PM_NOYIELD) != 0) {
        keys.next = queuedKey(following);
    }
    return keys;
}

} // namespace keyvane::win32
