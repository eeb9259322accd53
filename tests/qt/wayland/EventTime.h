#pragma once

#include <chrono>
#include <cstdint>

namespace keyvane::qt::testing {

// The time stamp of an input event: milliseconds on a clock of the client's own, as the
// virtual input protocols ask.
inline std::uint32_t eventTime()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

} // namespace keyvane::qt::testing
