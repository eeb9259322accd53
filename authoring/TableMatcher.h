#pragma once

#include "authoring/TableScan.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace keyvane::authoring {

// The bytes at hand: the file's from `start` to `end`.
struct ByteWindow {
    const unsigned char* data = nullptr;
    std::int64_t start = 0;
    std::int64_t end = 0;

    [[nodiscard]] bool holds(std::int64_t offset, int bytes) const noexcept
    {
        return offset >= start && offset + bytes <= end;
    }
    [[nodiscard]] unsigned char at(std::int64_t offset) const noexcept { return data[offset - start]; }
    // The little-endian value of `bytes` bytes at `offset`, which the window holds.
    [[nodiscard]] std::uint32_t valueAt(std::int64_t offset, int bytes) const noexcept
    {
        std::uint32_t value = 0;
        for (int i = bytes; i-- > 0;) {
            value = (value << 8) | at(offset + i);
        }
        return value;
    }
};

// A table found: where its slots are, and how they store the keys.
struct TableMatch {
    std::int64_t offset = 0;
    int stride = 0;
    std::vector<std::size_t> slotOfKey;
    TableFit fit;
};

// Finds tables of the wanted keys in a window, storage by storage. Each storage has an
// anchor: its rarest known key, whose first byte memchr finds; only there are the strides
// tried, and in order only where the nearest other known key's first byte lies a stride away.
class TableMatcher {
  public:
    // `sample`: some of the file's bytes, which tell each storage's rarest key.
    TableMatcher(const KeyCodec& codec, const TableScanRequest& request, std::span<const unsigned char> sample);

    // The bytes a window needs on each side of the offsets searched, for `keyCount` keys.
    [[nodiscard]] static std::int64_t margin(std::size_t keyCount) noexcept;

    // Calls `found` with each table whose anchor lies from `first` to `end` - 1, in any
    // order, until it returns false; a table is found at one anchor only. False when stopped so.
    using FoundTable = std::function<bool(TableMatch&&)>;
    bool search(const ByteWindow& window, std::int64_t first, std::int64_t end, const FoundTable& found) const;

  private:
    // The values of the wanted keys in one storage.
    struct Pattern {
        KeyStorage storage;
        std::vector<std::optional<std::uint32_t>> values; // by key; nothing for "?"
        std::size_t anchor = 0;                           // the key memchr looks for
        std::size_t partner = 0;                          // another known key, to try strides by
        std::bitset<256> slotFirstBytes;                  // any order: the first bytes a slot may hold
    };
    // The storages whose anchors start with one byte.
    struct AnchorGroup {
        unsigned char byte = 0;
        std::vector<std::size_t> patterns;
    };
    using NamedValues = std::bitset<512>;
    using ByteCounts = std::array<std::size_t, 256>;

    // The values of the keys in a storage; nothing where they cannot all be stored so, or
    // where a storage tried before holds them alike.
    [[nodiscard]] std::optional<Pattern> patternOf(const KeyStorage& storage, const TableScanRequest& request) const;
    void chooseAnchor(Pattern& pattern, const ByteCounts& counts) const;
    void noteSlotFirstBytes(Pattern& pattern) const;
    void addPattern(Pattern&& pattern);

    void splitDistances();
    [[nodiscard]] static bool holdsAnchor(const Pattern& pattern, const ByteWindow& window,
                                          std::int64_t anchorAt) noexcept;
    // Each false when `found` stopped the search.
    bool matchInOrder(const Pattern& pattern, const ByteWindow& window, std::int64_t anchorAt,
                      const FoundTable& found) const;
    bool matchAnyOrder(const Pattern& pattern, const ByteWindow& window, std::int64_t anchorAt,
                       const FoundTable& found) const;
    // The slots of the anchor's and the partner's values in a table tried in any order.
    struct AnchorSlots {
        std::size_t anchor = 0;
        std::size_t partner = 0;
    };
    // The slot of each key, where the table holds them all; the anchor's and the partner's values at `at`.
    [[nodiscard]] std::optional<std::vector<std::size_t>> anyOrderSlots(const Pattern& pattern,
                                                                        const ByteWindow& window, std::int64_t offset,
                                                                        int stride, AnchorSlots at) const;
    [[nodiscard]] bool isNamed(const Pattern& pattern, std::uint32_t value) const noexcept;
    [[nodiscard]] TableMatch matchOf(const Pattern& pattern, const ByteWindow& window, std::int64_t offset, int stride,
                                     std::vector<std::size_t> slotOfKey) const;
    [[nodiscard]] std::size_t runKeys(const Pattern& pattern, const ByteWindow& window, std::int64_t offset,
                                      int stride) const;

    const KeyCodec& codec_;
    std::size_t keyCount_;
    bool anyOrder_;
    std::array<NamedValues, AllKeyEncodings.size()> named_{};
    std::vector<Pattern> patterns_;
    std::vector<AnchorGroup> groups_;
    // In any order: for each distance between two slots, the numbers of strides it may
    // span, at splitSlots_[splitStarts_[distance]] up to splitStarts_[distance + 1].
    std::vector<std::size_t> splitStarts_;
    std::vector<std::uint16_t> splitSlots_;
};

} // namespace keyvane::authoring
