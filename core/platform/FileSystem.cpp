#include "core/platform/FileSystem.h"

#include <filesystem>
#include <system_error>

namespace keyvane {

std::string fileOpenMessage(const std::string& path, const std::string& systemText)
{
    std::error_code ignored; // an unexpandable name is still worth showing as given
    const auto full = std::filesystem::absolute(path, ignored);
    return "Cannot open file \"" + (full.empty() ? path : full.string()) + "\". " + systemText;
}

} // namespace keyvane
