#pragma once

#include <string>

namespace keyvane {

// `path` made absolute against the current directory, without resolving links; a name
// the system cannot expand is returned as given.
[[nodiscard]] std::string fullPathOf(const std::string& path);

// True for an existing file that is no directory.
[[nodiscard]] bool isExistingFile(const std::string& path);

} // namespace keyvane
