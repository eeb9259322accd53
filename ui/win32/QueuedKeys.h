#pragma once

#include "ui/win32/AltGrPair.h"

#include <windows.h>

#include <optional>

namespace keyvane::win32 {

// A keyboard message the loop took, and the keyboard message after it in the queue, which
// is left there to be dispatched as usual.
struct KeyInQueue {
    QueuedKey current;
    std::optional<QueuedKey> next;

    [[nodiscard]] const QueuedKey* nextOrNull() const noexcept { return next ? &*next : nullptr; }
};

[[nodiscard]] KeyInQueue keyInQueue(const MSG& message);

} // namespace keyvane::win32
