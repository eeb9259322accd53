#pragma once

#include "core/platform/FileSystem.h"

#include <cstdint>
#include <string>

namespace keyvane {

// `count` bytes from `start` of an open file, in one read; fewer at the end of the file.
// A negative `start` throws FileIoError.
[[nodiscard]] std::string readRange(OpenFile& file, std::int32_t start, int count);

// The same, where every byte must be there: fewer throw FileIoError.
[[nodiscard]] std::string readWholeRange(OpenFile& file, std::int32_t start, int count);

} // namespace keyvane
