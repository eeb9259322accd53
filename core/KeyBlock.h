#pragma once

#include "core/platform/FileSystem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace keyvane {

// A block of entries that moves: the file keeps a count of fixed-size records before the
// block (one per mission played, say), so the block starts one record further on for each
// record counted. Its entries' addresses count from its start.
struct KeyBlock {
    std::int32_t start = 0;      // where the block starts when the count is 0
    std::int32_t countAt = 0;    // the count's offset in the file
    int countBytes = 1;          // the count's width: 1, 2 or 4 bytes, little-endian, unsigned
    std::int32_t recordSize = 1; // the bytes of one record counted
    friend bool operator==(const KeyBlock&, const KeyBlock&) = default;
};

// Where a block lies in a file: the count the file holds and the block's start from it.
struct BlockPlace {
    std::uint32_t count = 0;
    std::int32_t start = 0;
    friend bool operator==(const BlockPlace&, const BlockPlace&) = default;
};

// Why a block has no place in a file: a sentence, and the key of "Keyvane.ini" at fault.
struct BlockProblem {
    std::string text;
    std::string key;
};

// The block's place in an open file, read now, or why it has none: a count that lies
// outside the file, a start outside the file or past the largest offset.
[[nodiscard]] std::variant<BlockPlace, BlockProblem> placeOf(const KeyBlock& block, OpenFile& file,
                                                             std::string_view fileName);

// Whether `bytes` bytes at `offset` share a byte with the block's count: an entry there
// would move the block by its own write.
[[nodiscard]] bool overlapsCount(const KeyBlock& block, std::int32_t offset, int bytes) noexcept;

// An entry's offset in the file: its address counted from the block's start, or nothing
// past the largest offset.
[[nodiscard]] std::optional<std::int32_t> offsetInBlock(std::int32_t start, std::int32_t address) noexcept;

} // namespace keyvane
