#include "core/platform/FileSystem.h"

#include "core/platform/Paths.h"

namespace keyvane {

std::string fileOpenMessage(const std::string& path, const std::string& systemText)
{
    return "Cannot open file \"" + fullPathOf(path) + "\". " + systemText;
}

} // namespace keyvane
