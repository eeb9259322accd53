#pragma once

#include "authoring/KeyArgument.h"
#include "core/Key.h"
#include "core/KeyCodec.h"
#include "core/KeyStorage.h"
#include "core/platform/FileSystem.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keyvane::authoring {

// A key the game uses now; nothing for "?", an action whose key is not known (any key).
using WantedKey = std::optional<KeyArgument>;

// "?" or what parseKeyArgument takes; nothing for a text that is neither.
[[nodiscard]] std::optional<WantedKey> parseWantedKey(std::string_view text);

// The keys a game uses now, in the order of its actions.
struct TableScanRequest {
    std::vector<WantedKey> keys;
    bool anyOrder = false; // the keys may stand in any order within the table
};

// The widest distance between two keys of a table, in bytes: a key in a record of other fields.
inline constexpr int MaxStride = 64;
inline constexpr std::size_t MaxTableKeys = 256;
// Fewer known keys match nearly everywhere.
inline constexpr std::size_t MinKnownKeys = 2;
// A run of this many different keys holds more keys than a game has actions: a lookup table
// (the bytes on each side of a game's table add a dozen or two by chance).
inline constexpr std::size_t LookupTableKeys = 80;
inline constexpr std::size_t MaxKeptCandidates = 1024;
// The file is read in blocks of this size.
inline constexpr std::size_t ScanBlockSize = std::size_t{1} << 20;

// Why a request cannot be scanned; nothing for one that can.
[[nodiscard]] std::optional<std::string> requestProblem(const TableScanRequest& request);

// Every storage a table is looked for in: each encoding at each width it fits, with the
// sides apart and merged.
[[nodiscard]] std::vector<KeyStorage> scannedStorages();

// One way the slots of a table store keys.
struct TableFit {
    KeyStorage storage;
    std::vector<std::uint32_t> values;    // by slot
    std::vector<std::optional<Key>> keys; // by slot: the key each value stands for
    // The different keys in the run of slots the table lies in: from LookupTableKeys on,
    // more than a game's actions.
    std::size_t runKeys = 0;

    // The same encoding and sides, whatever the width.
    [[nodiscard]] bool sameWay(const TableFit& other) const noexcept;
};

// A place where the wanted keys are stored one after the other, `stride` bytes apart.
struct TableCandidate {
    std::int64_t offset = 0; // the first slot's
    int stride = 0;
    std::vector<std::size_t> slotOfKey; // by wanted key
    // The preferred fit first (the first encoding in their order, the sides apart before
    // merged, at its widest width), then one fit of each other encoding and sides.
    std::vector<TableFit> fits;
    // The places that hold the same values in the same way, this one included, all of them
    // in lookup tables or all outside.
    int copies = 1;

    [[nodiscard]] std::int64_t offsetOfKey(std::size_t key) const
    {
        return offset + std::int64_t{stride} * static_cast<std::int64_t>(slotOfKey[key]);
    }
    [[nodiscard]] const TableFit& fit() const { return fits.front(); }
    // One past the last byte of its last slot.
    [[nodiscard]] std::int64_t end() const
    {
        return offset + std::int64_t{stride} * static_cast<std::int64_t>(slotOfKey.size() - 1) + fit().storage.bytes;
    }
    // Whether "Keyvane.ini" can address every slot: its addresses reach the first 2 GiB.
    [[nodiscard]] bool addressable() const { return end() - 1 <= std::numeric_limits<std::int32_t>::max(); }
    [[nodiscard]] bool inOrder() const;
    [[nodiscard]] bool sideBySide() const { return stride == fit().storage.bytes; }
    [[nodiscard]] bool inLookupTable() const { return fit().runKeys >= LookupTableKeys; }
};

struct TableScanResult {
    std::vector<TableCandidate> candidates; // best first
    bool tooMany = false;                   // more than MaxKeptCandidates: some were not kept
    std::int64_t fileSize = 0;
};

// Looks for the keys in every storage Keyvane knows, at every stride from the width to
// MaxStride, in one pass over the file; memory does not grow with the file. Throws
// std::invalid_argument for a request with a problem.
[[nodiscard]] TableScanResult scanForKeyTable(FileSystem& files, const KeyCodec& codec, const std::string& path,
                                              const TableScanRequest& request, std::size_t blockSize = ScanBlockSize);

} // namespace keyvane::authoring
