#pragma once

#include <filesystem>
#include <string>

namespace keyvane::authoring {

// What the finder and keyvane-cli do with a file name as the core keeps it.

// A file name as the core keeps it (UTF-8 on Windows, the system's bytes elsewhere) as a
// path: std::filesystem would read a narrow name in the ANSI code page on Windows.
[[nodiscard]] inline std::filesystem::path pathOf(const std::string& name)
{
#ifdef _WIN32
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
#else
    return std::filesystem::path(name);
#endif
}

// The last part of a file name, in the core's form.
[[nodiscard]] inline std::string fileNameOf(const std::string& name)
{
    const auto slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

} // namespace keyvane::authoring
