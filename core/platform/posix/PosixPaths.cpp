#include "core/platform/Paths.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace keyvane {
namespace {

// The folder part of a name, with its last slash; "" for a name without one.
std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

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

std::string siblingPath(const std::string& path, std::string_view name)
{
    return folderOf(path) + std::string(name);
}

bool enterFolderOf(const std::string& path)
{
    const std::string folder = folderOf(path);
    return folder.empty() || ::chdir(folder.c_str()) == 0;
}

} // namespace keyvane
