#pragma once

#include <string>

namespace keyvane {

// The whole of a small file; "" when it cannot be read or is no regular file.
[[nodiscard]] std::string readTextFile(const std::string& path);

} // namespace keyvane
