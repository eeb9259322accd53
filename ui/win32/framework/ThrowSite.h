#pragma once

namespace keyvane::win32 {

// The code address from which the latest C++ exception was thrown, or null when the
// build does not record it. The link wraps __cxa_throw to note it (see CMakeLists.txt).
[[nodiscard]] const void* lastThrowAddress() noexcept;

} // namespace keyvane::win32
