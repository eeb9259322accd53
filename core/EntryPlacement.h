#pragma once

#include "core/KeyBlock.h"
#include "core/platform/FileSystem.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace keyvane {

// Where "Keyvane.ini" puts an entry: its address, counted from a moving block's start where
// there is one, and its width.
struct EntryAddress {
    std::size_t number = 0; // from 1, as messages name it
    std::string label;
    std::int32_t address = 0;
    int bytes = 1;
};

// Where an entry lies in the game's file.
struct EntryPlace {
    std::int32_t offset = 0;
    int bytes = 1;
    friend bool operator==(const EntryPlace&, const EntryPlace&) = default;
};

// Why an entry has no place in the file.
enum class PlacementFault : std::uint8_t {
    BlockUnplaced,     // its moving block cannot be placed in the file
    NegativeOffset,    // an address of eight digits from 80000000 on
    PastLargestOffset, // its block's start and its address pass the largest offset
    OnBlockCount,      // it shares bytes with the count that places its block
    OutsideFile,       // some of its bytes lie outside the file
};

struct PlacementProblem {
    PlacementFault fault = PlacementFault::OutsideFile;
    std::optional<std::size_t> entry; // its index among the entries placed; nothing for the block's
    std::string key;                  // the block's: the key of "Keyvane.ini" at fault
    std::string text;                 // one sentence, the same wherever the problem is told
};

struct Placement {
    std::optional<BlockPlace> block;               // where the moving block lies, where there is one
    std::vector<std::optional<EntryPlace>> places; // one per entry: nothing where a problem keeps it out
    std::vector<PlacementProblem> problems;        // the block's, or each entry's first, in entry order
};

// What keeps an entry from a place in any file: a negative address.
[[nodiscard]] std::optional<PlacementProblem> addressProblem(const EntryAddress& entry, std::size_t index);

// Places every entry in an open file, as it is now: in a moving block, counted from where
// the block lies in it. Every problem is told; a caller that cannot go on stops at the first.
[[nodiscard]] Placement placeEntries(std::span<const EntryAddress> entries, const std::optional<KeyBlock>& block,
                                     OpenFile& file, std::string_view fileName);

} // namespace keyvane
