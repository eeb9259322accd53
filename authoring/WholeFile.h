#pragma once

#include "core/FileRange.h"
#include "core/platform/FileSystem.h"

#include <limits>
#include <string>

namespace keyvane::authoring {

// The bytes of a small text file (a "Keyvane.ini", a binding set), read in one go.
[[nodiscard]] inline std::string wholeFile(FileSystem& files, const std::string& path)
{
    const auto file = files.openExclusive(path, FileMode::Read);
    const std::int64_t size = file->size();
    return readRange(*file, 0, static_cast<int>(std::min<std::int64_t>(size, std::numeric_limits<int>::max())));
}

} // namespace keyvane::authoring
