/*
 * Resolves, tests and splits UTF-8 file names, widening them for the Windows calls. The folder
 * part is cut from the text alone, for siblingPath and enterFolderOf alike. Relative names follow
 * the process's current directory, which enterFolderOf changes, so resolve them with fullPathOf
 * before that.
 */
#include "core/platform/Paths.h"
#include "core/platform/win32/WideText.h"

#include <windows.h>

namespace keyvane {
namespace {

// The folder part of a name, with its last slash or backslash, or a drive's colon
// ("C:game.dat"); "" for a name without one.
std::string folderOf(const std::string& path)
{
    const auto separator = path.find_last_of("/\\:");
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

} // namespace

std::string fullPathOf(const std::string& path)
{
    const std::wstring name = wideFromUtf8(path);
    const DWORD needed = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    if (path.empty() || needed == 0) {
        return path;
    }
    std::wstring full(needed, L'\0');
    const DWORD length = GetFullPathNameW(name.c_str(), needed, full.data(), nullptr);
    // On success the length leaves out the terminating NUL that needed counts, so needed or more
    // means the path has outgrown the buffer since the first call.
    if (length == 0 || length >= needed) {
        return path;
    }
    full.resize(length);
    return utf8FromWide(full);
}

bool isExistingFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(wideFromUtf8(path).c_str());
    return !path.empty() && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::string shownFileName(const std::string& path)
{
    return ansiFromWide(wideFromUtf8(path));
}

std::string siblingPath(const std::string& path, std::string_view name)
{
    return folderOf(path) + std::string(name);
}

bool enterFolderOf(const std::string& path)
{
    const std::string folder = folderOf(path);
    // A bare name has no folder to enter, so staying put counts as success.
    return folder.empty() || SetCurrentDirectoryW(wideFromUtf8(folder).c_str()) != 0;
}

} // namespace keyvane
