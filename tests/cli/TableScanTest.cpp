// The scan for a key table, on made-up files of random bytes with tables planted in them:
// every storage and stride, tables across blocks and at the file's ends, keys in any order
// and "?", how candidates rank, and a property over many random plantings.
#include "authoring/TableScan.h"
#include "authoring/TableRanking.h"
#include "core/UsKeyNames.h"
#include "core/UsKeyboardLayout.h"
#include "tests/cli/PlantedTable.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace keyvane {
namespace {

using authoring::TableCandidate;
using authoring::TableScanRequest;
using authoring::TableVerdict;
using authoring::WantedKey;

const KeyCodec& codec()
{
    static const KeyCodec usCodec(usKeyboardLayout());
    return usCodec;
}

std::vector<WantedKey> wanted(const std::vector<std::string>& texts)
{
    std::vector<WantedKey> keys;
    for (const std::string& text : texts) {
        const auto key = authoring::parseWantedKey(text);
        EXPECT_TRUE(key) << text;
        keys.push_back(key.value_or(WantedKey{}));
    }
    return keys;
}

std::uint32_t valueOf(const std::string& key, const KeyStorage& storage)
{
    return codec().valueOf(*authoring::usKeyNamed(key), storage).value();
}

// Stores `values` at `offset`, `stride` bytes apart.
void plant(std::string& bytes, std::int64_t offset, const KeyStorage& storage, int stride,
           const std::vector<std::uint32_t>& values)
{
    testing::plantTable(bytes, offset, storage.bytes, stride, values);
}

std::vector<std::uint32_t> valuesOf(const std::vector<std::string>& keys, const KeyStorage& storage)
{
    std::vector<std::uint32_t> values;
    for (const std::string& key : keys) {
        values.push_back(valueOf(key, storage));
    }
    return values;
}

class TableScan : public ::testing::Test {
  protected:
    authoring::TableScanResult scan(const std::string& bytes, const std::vector<std::string>& keys,
                                    bool anyOrder = false, std::size_t blockSize = authoring::ScanBlockSize)
    {
        const std::string path = folder.write("game.exe", bytes);
        return authoring::scanForKeyTable(systemFileSystem(), codec(), path, TableScanRequest{wanted(keys), anyOrder},
                                          blockSize);
    }

    testing::TempDir folder{"table-scan"};
    std::mt19937 random{2026};
};

const std::vector<std::string> Arrows{"Up", "Down", "Left", "Right", "Ctrl", "Space"};

TEST_F(TableScan, FindsATableInEachStorageAndStride)
{
    // Each table's keys store in its encoding as in no encoding before it.
    struct Case {
        KeyStorage storage;
        int stride;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {{KeyEncoding::ScanCode, 1, 0}, 1, Arrows},
        {{KeyEncoding::ScanCode, 4, 0}, 4, Arrows},
        {{KeyEncoding::ScanCode, 2, 0}, 6, Arrows},
        {{KeyEncoding::PlainScanCode, 1, 0}, 1, Arrows},
        {{KeyEncoding::PlainScanCode, 1, 0}, 5, {"Right Ctrl", "Num Enter", "Up", "J"}},
        {{KeyEncoding::VirtualKey, 1, 0}, 3, {"W", "A", "S", "D", "Ctrl", "Space"}},
        {{KeyEncoding::VirtualKeySided, 2, 0}, 2, {"W", "A", "S", "D", "Right Ctrl", "Space"}},
        {{KeyEncoding::HidUsage, 4, 0}, 4, {"F1", "F5", "Q", "Enter", "Tab", "Esc"}},
        {{KeyEncoding::HidUsage, 1, 0}, authoring::MaxStride, {"F1", "F5", "Q", "Enter", "Tab", "Esc"}},
        {{KeyEncoding::Sdl1Key, 2, 0}, 2, Arrows},
        {{KeyEncoding::Sdl1Key, 4, 0}, 12, {"Up", "Down", "Left", "Right", "Right Shift"}},
        {{KeyEncoding::ScanCode, 1, 0, KeySides::Merged}, 1, {"Up", "Right Ctrl", "Right Shift", "Num Enter", "Space"}},
        {{KeyEncoding::HidUsage, 4, 0, KeySides::Merged}, 8, {"W", "Right Alt", "Right Ctrl", "Tab"}},
    };
    for (const Case& each : cases) {
        const std::string shown = std::string(nameOf(each.storage.encoding)) + " in " +
                                  std::to_string(each.storage.bytes) + " at stride " + std::to_string(each.stride) +
                                  (each.storage.sides == KeySides::Merged ? ", merged sides" : "");
        std::string bytes = testing::randomBytes(random, 65536);
        plant(bytes, 40000, each.storage, each.stride, valuesOf(each.keys, each.storage));
        const auto result = scan(bytes, each.keys);
        ASSERT_EQ(verdictOf(result), TableVerdict::ClearBest) << shown;
        const TableCandidate& best = result.candidates.front();
        EXPECT_EQ(best.offset, 40000) << shown;
        EXPECT_EQ(best.stride, each.stride) << shown;
        EXPECT_EQ(best.fit().storage, each.storage) << shown;
        EXPECT_TRUE(best.inOrder()) << shown;
        for (std::size_t key = 0; key < each.keys.size(); ++key) {
            EXPECT_EQ(best.offsetOfKey(key), 40000 + each.stride * static_cast<std::int64_t>(key)) << shown;
            EXPECT_EQ(best.fit().values[key], valueOf(each.keys[key], each.storage)) << shown;
        }
    }
}

TEST_F(TableScan, FindsATableOnceWhereverABlockEnds)
{
    constexpr std::int64_t Block = 4096;
    constexpr int Stride = 9;
    const KeyStorage storage{KeyEncoding::ScanCode, 2, 0};
    const auto values = valuesOf(Arrows, storage);
    const std::int64_t length = Stride * static_cast<std::int64_t>(Arrows.size() - 1) + storage.bytes;
    const std::string background = testing::randomBytes(random, 4 * static_cast<std::size_t>(Block));
    // Every split of the table between two blocks, and the first and last bytes of the file.
    std::vector<std::int64_t> offsets{0, static_cast<std::int64_t>(background.size()) - length};
    for (std::int64_t offset = 2 * Block - length; offset <= 2 * Block; ++offset) {
        offsets.push_back(offset);
    }
    for (const std::int64_t offset : offsets) {
        std::string bytes = background;
        plant(bytes, offset, storage, Stride, values);
        const auto result = scan(bytes, Arrows, false, static_cast<std::size_t>(Block));
        ASSERT_EQ(result.candidates.size(), 1u) << "at " << offset;
        EXPECT_EQ(result.candidates.front().offset, offset);
        EXPECT_EQ(result.candidates.front().stride, Stride);
    }
}

TEST_F(TableScan, TakesTheKeysInAnyOrderAndAnyKeyForAQuestionMark)
{
    struct Case {
        std::vector<std::string> given;
        bool anyOrder;
        std::vector<std::size_t> slotOfKey; // nothing: not found
    };
    // The table holds Up Down Left Right Ctrl Space, side by side.
    const Case cases[] = {
        {{"Up", "Down", "?", "Right", "?", "Space"}, false, {0, 1, 2, 3, 4, 5}},
        {{"Down", "Up", "Left", "Right", "Ctrl", "Space"}, false, {}},
        {{"Down", "Up", "Left", "Right", "Ctrl", "Space"}, true, {1, 0, 2, 3, 4, 5}},
        {{"Space", "Ctrl", "Right", "Left", "Down", "Up"}, true, {5, 4, 3, 2, 1, 0}},
        {{"?", "Space", "Up", "?", "Right", "?"}, true, {1, 5, 0, 2, 3, 4}},
        {{"Up", "Down", "Left", "Right", "Ctrl", "Space"}, true, {0, 1, 2, 3, 4, 5}},
        {{"Up", "Down", "Left", "Right", "Ctrl", "Tab"}, true, {}},
    };
    std::string bytes = testing::randomBytes(random, 8192);
    plant(bytes, 5000, {}, 1, valuesOf(Arrows, {}));
    for (const Case& each : cases) {
        const std::string shown = ::testing::PrintToString(each.given) + (each.anyOrder ? " in any order" : "");
        const auto result = scan(bytes, each.given, each.anyOrder);
        if (each.slotOfKey.empty()) {
            EXPECT_TRUE(result.candidates.empty()) << shown;
            continue;
        }
        ASSERT_EQ(verdictOf(result), TableVerdict::ClearBest) << shown;
        const TableCandidate& best = result.candidates.front();
        EXPECT_EQ(best.offset, 5000) << shown;
        EXPECT_EQ(best.slotOfKey, each.slotOfKey) << shown;
        EXPECT_EQ(best.inOrder(), each.slotOfKey == std::vector<std::size_t>({0, 1, 2, 3, 4, 5})) << shown;
    }
}

TEST_F(TableScan, RanksKeysSideBySideAndInOrderFirstAndCopiesAndLookupTablesLast)
{
    const KeyStorage byte{};
    const auto keys = valuesOf(Arrows, {});
    const std::vector<std::string> numbers{"1", "2", "3", "4", "5", "6"};
    std::vector<std::uint8_t> every(256);
    std::iota(every.begin(), every.end(), std::uint8_t{0});
    const std::string identityTable(every.begin(), every.end());

    struct Planting {
        std::int64_t offset;
        int stride;
        std::vector<std::uint32_t> values;
    };
    struct Case {
        const char* name;
        std::vector<Planting> tables;
        std::vector<std::string> keys;
        bool anyOrder;
        TableVerdict verdict;
        std::vector<std::int64_t> offsets; // of the candidates, best first
    };
    auto reordered = keys;
    std::swap(reordered[0], reordered[1]);
    const Case cases[] = {
        {"side by side before records",
         {{3000, 7, keys}, {9000, 1, keys}},
         Arrows,
         false,
         TableVerdict::ClearBest,
         {9000, 3000}},
        {"in order before another order",
         {{3000, 1, reordered}, {9000, 1, keys}},
         Arrows,
         true,
         TableVerdict::ClearBest,
         {9000, 3000}},
        {"the same table twice",
         {{3000, 1, keys}, {9000, 1, keys}},
         Arrows,
         false,
         TableVerdict::EquallyGood,
         {3000, 9000}},
        {"nowhere", {}, Arrows, false, TableVerdict::NoCandidate, {}},
        {"a lookup table alone", {}, numbers, false, TableVerdict::Doubtful, {}},
        {"a table in records before a lookup table",
         {{3000, 8, valuesOf(numbers, {})}},
         numbers,
         false,
         TableVerdict::ClearBest,
         {3000}},
        // The lookup table holds the same run: no copy of the game's table.
        {"a table side by side whose run a lookup table holds too",
         {{3000, 1, valuesOf(numbers, {})}},
         numbers,
         false,
         TableVerdict::ClearBest,
         {3000}},
    };
    for (const Case& each : cases) {
        std::string bytes = testing::randomBytes(random, 16384);
        bytes.replace(12000, identityTable.size(), identityTable);
        for (const Planting& table : each.tables) {
            plant(bytes, table.offset, byte, table.stride, table.values);
        }
        const auto result = scan(bytes, each.keys, each.anyOrder);
        EXPECT_EQ(verdictOf(result), each.verdict) << each.name;
        for (std::size_t i = 0; i < each.offsets.size(); ++i) {
            ASSERT_LT(i, result.candidates.size()) << each.name;
            EXPECT_EQ(result.candidates[i].offset, each.offsets[i]) << each.name;
            EXPECT_FALSE(result.candidates[i].inLookupTable()) << each.name;
            EXPECT_EQ(result.candidates[i].copies, each.verdict == TableVerdict::EquallyGood ? 2 : 1) << each.name;
        }
        // The rest, if any, are the places in the table of every value: ScanCode, VirtualKey, HidUsage.
        const auto lookups = std::ranges::count_if(result.candidates, [&](const TableCandidate& candidate) {
            return candidate.offset >= 12000 && candidate.offset < 12256;
        });
        EXPECT_EQ(result.candidates.size(), each.offsets.size() + static_cast<std::size_t>(lookups)) << each.name;
        EXPECT_EQ(lookups, each.keys == numbers ? 3 : 0) << each.name;
        for (std::size_t i = each.offsets.size(); i < result.candidates.size(); ++i) {
            EXPECT_TRUE(result.candidates[i].inLookupTable()) << each.name;
        }
    }
}

TEST_F(TableScan, StopsAtTooManyPlacesForTwoCommonKeys)
{
    const auto result = scan(testing::randomBytes(random, std::size_t{1} << 20), {"1", "2"});
    EXPECT_EQ(verdictOf(result), TableVerdict::TooMany);
    EXPECT_EQ(result.candidates.size(), authoring::MaxKeptCandidates);
}

TEST_F(TableScan, RefusesRequestsItCannotAnswer)
{
    for (const std::vector<std::string>& keys :
         {std::vector<std::string>{"Up"}, {"Up", "?", "?"}, {"?", "?"}, std::vector<std::string>(257, "Up")}) {
        const TableScanRequest request{wanted(keys), false};
        EXPECT_TRUE(authoring::requestProblem(request)) << keys.size();
        EXPECT_THROW((void)authoring::scanForKeyTable(systemFileSystem(), codec(), "unused", request),
                     std::invalid_argument);
    }
    EXPECT_FALSE(authoring::requestProblem({wanted({"Up", "?", "Down"}), false}));
    EXPECT_FALSE(authoring::parseWantedKey("??"));
}

// A table of random keys in a random storage at a random stride and offset, given in
// order or not and with some keys unknown, is always among the candidates, read alike.
TEST_F(TableScan, AlwaysFindsARandomTablePlantedInRandomBytes)
{
    const auto storages = authoring::scannedStorages();
    for (int round = 0; round < 300; ++round) {
        const KeyStorage storage = storages[random() % storages.size()];
        std::vector<Key> storable;
        for (std::size_t slot = 0; slot < KeySlots; ++slot) {
            const Key key = keyInSlot(slot);
            const auto value = codec().valueOf(key, storage);
            // Keys named by their name alone, whose values name keys.
            if (value && codec().keyOf(*value, storage.encoding) && !usKeyName(key).empty() &&
                authoring::usKeyNamed(usKeyName(key)) == key) {
                storable.push_back(key);
            }
        }
        const std::size_t keyCount = 2 + random() % 11;
        const int stride = storage.bytes +
                           static_cast<int>(random() % static_cast<unsigned>(authoring::MaxStride - storage.bytes + 1));
        const std::int64_t length = stride * static_cast<std::int64_t>(keyCount - 1) + storage.bytes;
        const std::size_t fileSize = static_cast<std::size_t>(length) + random() % 40000;
        const auto offset = static_cast<std::int64_t>(random() % (fileSize - static_cast<std::size_t>(length) + 1));
        const bool anyOrder = random() % 2 == 0;

        std::vector<Key> table(keyCount);
        for (Key& key : table) {
            key = storable[random() % storable.size()];
        }
        std::vector<std::size_t> slotOfKey(keyCount);
        std::iota(slotOfKey.begin(), slotOfKey.end(), std::size_t{0});
        if (anyOrder) {
            std::shuffle(slotOfKey.begin(), slotOfKey.end(), random);
        }
        std::vector<std::string> given;
        for (std::size_t key = 0; key < keyCount; ++key) {
            // At least two keys known; of the rest, about one in four not.
            const bool unknown = key >= 2 && random() % 4 == 0;
            given.push_back(unknown ? "?" : usKeyName(table[slotOfKey[key]]));
        }
        std::vector<std::uint32_t> values;
        for (const Key& key : table) {
            values.push_back(*codec().valueOf(key, storage));
        }
        std::string bytes = testing::randomBytes(random, fileSize);
        plant(bytes, offset, storage, stride, values);
        const std::size_t blockSize = 256 + random() % 8192;

        const auto result = scan(bytes, given, anyOrder, blockSize);
        const std::string shown = "round " + std::to_string(round) + ": " + std::string(nameOf(storage.encoding)) +
                                  " in " + std::to_string(storage.bytes) + ", stride " + std::to_string(stride) +
                                  " at " + std::to_string(offset) + ", keys " + ::testing::PrintToString(given);
        const auto planted = std::ranges::find_if(result.candidates, [&](const TableCandidate& candidate) {
            return candidate.offset == offset && candidate.stride == stride &&
                   std::ranges::any_of(candidate.fits, [&](const authoring::TableFit& fit) {
                       return fit.storage.encoding == storage.encoding && fit.storage.bytes >= storage.bytes &&
                              fit.values == values;
                   });
        });
        ASSERT_NE(planted, result.candidates.end()) << shown;
        for (std::size_t key = 0; key < keyCount; ++key) {
            if (given[key] != "?") {
                EXPECT_EQ(values[planted->slotOfKey[key]], values[slotOfKey[key]]) << shown;
            }
        }
    }
}

} // namespace
} // namespace keyvane
