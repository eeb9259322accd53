#include "core/platform/FileSystem.h"

#include "core/platform/Paths.h"

namespace keyvane {

std::string fileOpenMessage(const std::string& path, const std::string& systemText)
{
    return "Cannot open file \"" + shownFileName(fullPathOf(path)) + "\". " + systemText;
}

std::string unreadableFileMessage(const std::string& path, const std::string& systemText)
{
    return "Cannot read \"" + shownFileName(fullPathOf(path)) + "\". " + systemText;
}

std::string notRegularFileMessage(const std::string& path, NonRegularFileKind kind)
{
    const char* what = "It is";
    switch (kind) {
    case NonRegularFileKind::Folder:
        what = "It is a folder,";
        break;
    case NonRegularFileKind::Pipe:
        what = "It is a pipe,";
        break;
    case NonRegularFileKind::Device:
        what = "It is a device,";
        break;
    case NonRegularFileKind::Socket:
        what = "It is a socket,";
        break;
    case NonRegularFileKind::Other:
        break;
    }
    return fileOpenMessage(path,
                           std::string(what) + " not a regular file: Keyvane reads and writes regular files only.");
}

} // namespace keyvane
