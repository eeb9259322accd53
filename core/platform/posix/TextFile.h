#pragma once

#include <string>

namespace keyvane {

// The whole of a small file; "" when it cannot be read.
[[nodiscard]] std::string readTextFile(const std::string& path);

} // namespace keyvane
