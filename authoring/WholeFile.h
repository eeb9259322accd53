#pragma once

#include "authoring/FileNames.h"
#include "core/Errors.h"
#include "core/FileRange.h"
#include "core/platform/FileSystem.h"
#include "core/platform/Paths.h"

#include <fstream>
#include <limits>
#include <string>
#include <string_view>

namespace keyvane::authoring {

// The bytes of a small text file (a "Keyvane.ini", a binding set), read in one go.
[[nodiscard]] inline std::string wholeFile(FileSystem& files, const std::string& path)
{
    const auto file = files.openExclusive(path, FileMode::Read);
    const std::int64_t size = file->size();
    return readRange(*file, 0, static_cast<int>(std::min<std::int64_t>(size, std::numeric_limits<int>::max())));
}

// Writes a small text file (a "Keyvane.ini") in one go, creating or replacing it. Throws
// FileIoError when it cannot.
inline void writeWholeFile(const std::string& path, std::string_view text)
{
    std::ofstream file(pathOf(path), std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!file.flush()) {
        throw FileIoError("Cannot write \"" + shownFileName(path) + "\".");
    }
}

} // namespace keyvane::authoring
