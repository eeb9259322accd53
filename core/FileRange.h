#pragma once

#include "core/platform/FileSystem.h"

#include <cstdint>
#include <string>

namespace keyvane {

// Reads are done in chunks of this size.
inline constexpr std::int32_t ReadChunkSize = 20000;

// `count` bytes from `start` of an open file (-1: up to the end); fewer at the end of
// the file. A negative `start` throws FileIoError.
[[nodiscard]] std::string readRange(OpenFile& file, std::int32_t start, std::int32_t count);

} // namespace keyvane
