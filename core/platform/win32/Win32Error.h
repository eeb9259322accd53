#pragma once

#include <string>

namespace keyvane {

// The system's own text for a Win32 error code, without the trailing line break.
[[nodiscard]] std::string win32ErrorText(unsigned long error);

} // namespace keyvane
