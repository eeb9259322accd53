#pragma once

#include <string>

namespace keyvane::authoring {

// What the finder and keyvane-cli do with a file name as the core keeps it (UTF-8 on
// Windows, the system's bytes elsewhere).

// The last part of a file name.
[[nodiscard]] inline std::string fileNameOf(const std::string& name)
{
    const auto slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// The extension of a file name's last part, with its dot: "CONFIG.WL6" gives ".WL6". A
// name without a dot, or whose only dot starts it (".profile"), has none.
[[nodiscard]] inline std::string extensionOf(const std::string& name)
{
    const std::string last = fileNameOf(name);
    const auto dot = last.rfind('.');
    if (dot == std::string::npos || dot == 0 || last == "..") {
        return {};
    }
    return last.substr(dot);
}

} // namespace keyvane::authoring
