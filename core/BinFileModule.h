#pragma once

#include "core/platform/FileSystem.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace keyvane {

// Reads are done in chunks of this size.
inline constexpr std::int32_t ReadChunkSize = 20000;

// `count` bytes from `start` of an open file (-1: up to the end); fewer at the end of
// the file. A negative `start` throws FileIoError.
[[nodiscard]] std::string readRange(OpenFile& file, std::int32_t start, std::int32_t count);

// Writes `data` at `offset`, one byte per write call. A range that is not inside the file
// throws FileIoError: the target's size never changes.
void writeBytes(OpenFile& file, std::string_view data, std::int32_t offset);

// Each call opens the target exclusively for its own work and closes it on every path.
[[nodiscard]] std::string ReadBinFile(FileSystem& files, const std::string& fileName, std::int32_t start,
                                      std::int32_t count);
void WriteBinFile(FileSystem& files, const std::string& fileName, std::string_view data, std::int32_t offset);

} // namespace keyvane
