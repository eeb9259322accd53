#include "core/platform/Paths.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace keyvane {

std::string fullPathOf(const std::string& path)
{
    if (path.empty() || path.front() == '/') {
        return path;
    }
    char directory[PATH_MAX] = {};
    if (::getcwd(directory, sizeof directory) == nullptr) {
        return path;
    }
    const std::string base = directory;
    return base + (base.back() == '/' ? "" : "/") + path;
}

bool isExistingFile(const std::string& path)
{
    struct stat status {};
    return !path.empty() && ::stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

std::string shownFileName(const std::string& path)
{
    return path;
}

} // namespace keyvane
