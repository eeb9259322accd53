#include "authoring/KeyFinder.h"

#include "authoring/FileBlocks.h"
#include "core/KeyTable.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace keyvane::authoring {
namespace {

// Calls `visit` with each position from `start` to `end` where the two files differ. Equal
// stretches, nearly all of a pair of saves, go by at memcmp's speed.
template <typename Visit>
void forEachDifference(const FileBlocks& blocks, std::size_t a, std::size_t b, std::int64_t start, std::int64_t end,
                       Visit visit)
{
    constexpr std::int64_t stretch = 4096;
    for (std::int64_t from = start; from < end; from += stretch) {
        const std::int64_t to = std::min(end, from + stretch);
        if (std::memcmp(blocks.from(a, from), blocks.from(b, from), static_cast<std::size_t>(to - from)) == 0) {
            continue;
        }
        for (std::int64_t position = from; position < to; ++position) {
            if (blocks.at(a, position) != blocks.at(b, position)) {
                visit(position);
            }
        }
    }
}

KeyChange changeOf(const KeyFit& fit) noexcept
{
    if (fit.oldKey == Key{}) {
        return KeyChange::Given;
    }
    return fit.newKey == Key{} ? KeyChange::Cleared : KeyChange::Replaced;
}

// Whether a right-hand key is given, which a game that merges the sides stores as its main twin.
bool mayShowMergedSides(const ChangedSave& save)
{
    return save.key && save.key->key && mainTwinOf(*save.key->key) != *save.key->key;
}

class Scan {
  public:
    Scan(const KeyCodec& codec, const std::vector<ChangedSave>& saves, bool hasSame, FindResult& result)
        : codec_(codec), saves_(saves), hasSame_(hasSame), result_(result), progress_(saves.size())
    {
        result_.saves.resize(saves.size());
        for (std::size_t save = 0; save < saves.size(); ++save) {
            result_.saves[save].key = saves[save].key;
            mergedSidesMayShow_.push_back(mayShowMergedSides(saves[save]));
        }
    }

    void block(const FileBlocks& blocks)
    {
        blocks_ = &blocks;
        for (std::size_t save = 0; save < saves_.size(); ++save) {
            forEachDifference(blocks, BaseFile, fileOf(save), blocks.blockStart(), blocks.blockEnd(),
                              [&](std::int64_t position) { difference(save, position); });
        }
    }

  private:
    static constexpr std::size_t BaseFile = 0;

    // Per save: the next offset not yet weighed, and the end of its latest place.
    struct Progress {
        std::int64_t nextOffset = 0;
        std::int64_t placeEnd = 0;
    };

    [[nodiscard]] std::size_t fileOf(std::size_t save) const noexcept { return save + (hasSame_ ? 2 : 1); }

    [[nodiscard]] bool changedIn(std::size_t file, std::int64_t position) const noexcept
    {
        return blocks_->at(file, position) != blocks_->at(BaseFile, position);
    }

    [[nodiscard]] bool changedInEverySave(std::int64_t position) const noexcept
    {
        for (std::size_t save = 0; save < saves_.size(); ++save) {
            if (!changedIn(fileOf(save), position)) {
                return false;
            }
        }
        return true;
    }

    // A byte no key can be told by: it changes without a key changing.
    [[nodiscard]] bool isNoise(std::int64_t position) const noexcept
    {
        return (hasSame_ && changedIn(1, position)) || (saves_.size() >= 2 && changedInEverySave(position));
    }

    void difference(std::size_t save, std::int64_t position)
    {
        Progress& progress = progress_[save];
        for (std::int64_t offset = std::max({progress.nextOffset, position - FileBlocks::ValueMargin, std::int64_t{0}});
             offset <= position; ++offset) {
            progress.nextOffset = offset + 1;
            if (offset < progress.placeEnd) {
                continue; // one place is one candidate
            }
            if (auto place = placeAt(save, offset)) {
                progress.placeEnd = offset + place->fits.front().storage.bytes;
                note(result_.saves[save], std::move(*place));
            }
        }
        if (save == 0 && changedInEverySave(position) && position >= progress.placeEnd) {
            noteUnexplained(position);
        }
    }

    static void note(SaveFindings& findings, KeyPlace&& place)
    {
        const bool cleared = place.change == KeyChange::Cleared;
        auto& places = cleared ? findings.cleared : findings.places;
        ++(cleared ? findings.clearedCount : findings.placeCount);
        if (places.size() < MaxListedPlaces) {
            places.push_back(std::move(place));
        }
    }

    void noteUnexplained(std::int64_t position)
    {
        ++result_.unexplainedBytes;
        auto& ranges = result_.unexplained;
        const unsigned before = blocks_->at(BaseFile, position);
        const unsigned after = blocks_->at(fileOf(0), position);
        const bool carry = before == 0xFF && after == 0x00;
        const bool upByOne = after == before + 1;
        if (!ranges.empty() && ranges.back().last + 1 == position) {
            ChangedRange& range = ranges.back();
            range.last = position;
            // Up by one: bytes that wrapped from FF to 00, then one byte up by one, the highest.
            range.upByOne = carrying_ && upByOne;
            carrying_ = carrying_ && carry;
        } else if (ranges.size() < MaxListedRanges) {
            ranges.push_back({position, position, upByOne});
            carrying_ = carry;
        }
    }

    [[nodiscard]] std::uint32_t valueAt(std::size_t file, std::int64_t offset, int bytes) const noexcept
    {
        std::uint32_t value = 0;
        for (int i = bytes; i-- > 0;) {
            value = (value << 8) | blocks_->at(file, offset + i);
        }
        return value;
    }

    [[nodiscard]] bool allBitsSet(std::size_t file, std::int64_t offset, int bytes) const noexcept
    {
        for (int i = 0; i < bytes; ++i) {
            if (blocks_->at(file, offset + i) != 0xFF) {
                return false;
            }
        }
        return true;
    }

    // Whether every file holds, at this width, a value whose extra bytes are zero or the
    // value every bit set, a game's "no key".
    [[nodiscard]] bool storedAlikeInEveryFile(std::int64_t offset, const KeyStorage& storage) const noexcept
    {
        const std::size_t files = fileOf(saves_.size() - 1) + 1;
        for (std::size_t file = 0; file < files; ++file) {
            for (int i = minimumBytes(storage.encoding); i < storage.bytes; ++i) {
                if (blocks_->at(file, offset + i) != 0 && !allBitsSet(file, offset, storage.bytes)) {
                    return false;
                }
            }
        }
        return true;
    }

    // The key a value stands for with a name the window shows (a value of a key with no
    // name shows as no key there, as the game's "none"); nothing for a game's "no key".
    [[nodiscard]] std::optional<Key> namedKeyOf(std::uint32_t value, const KeyStorage& storage) const
    {
        if (isNoKeyValue(value, storage.bytes)) {
            return std::nullopt;
        }
        const auto key = codec_.keyOf(value, storage.encoding);
        // With the sides merged, the game never stores a right-hand key's own value.
        if (!key || codec_.layout().keyName(*key).empty() ||
            (storage.sides == KeySides::Merged && mainTwinOf(*key) != *key)) {
            return std::nullopt;
        }
        return key;
    }

    // The fit of a key replaced, given or taken away; nothing for any other change.
    [[nodiscard]] std::optional<KeyFit> fitOfChange(KeyStorage storage, std::uint32_t oldValue,
                                                    std::uint32_t newValue) const
    {
        const auto oldKey = namedKeyOf(oldValue, storage);
        const auto newKey = namedKeyOf(newValue, storage);
        if (!oldKey && !newKey) {
            return std::nullopt;
        }
        if (!oldKey || !newKey) {
            const std::uint32_t noKey = oldKey ? newValue : oldValue;
            if (!isNoKeyValue(noKey, storage.bytes)) {
                return std::nullopt;
            }
            storage.unbound = noKey;
        }
        return KeyFit{storage, oldValue, newValue, oldKey.value_or(Key{}), newKey.value_or(Key{})};
    }

    [[nodiscard]] std::optional<KeyFit> fitAt(std::size_t save, std::int64_t offset, const KeyStorage& storage) const
    {
        const std::size_t file = fileOf(save);
        bool changed = false;
        for (int i = 0; i < storage.bytes; ++i) {
            if (isNoise(offset + i)) {
                return std::nullopt;
            }
            changed = changed || changedIn(file, offset + i);
        }
        if (!changed || !storedAlikeInEveryFile(offset, storage)) {
            return std::nullopt;
        }
        auto fit = fitOfChange(storage, valueAt(BaseFile, offset, storage.bytes), valueAt(file, offset, storage.bytes));
        if (!fit) {
            return std::nullopt;
        }
        // A key given is the new key, or, where a slot was cleared, the key taken from it.
        if (const auto& given = saves_[save].key) {
            const bool cleared = fit->newKey == Key{};
            const auto value =
                storedValueOf(*given, KeyStorage{storage.encoding, storage.bytes, 0, storage.sides}, codec_);
            if (value != (cleared ? fit->oldValue : fit->newValue)) {
                return std::nullopt;
            }
        }
        return fit;
    }

    [[nodiscard]] std::optional<KeyFit> widestFitAt(std::size_t save, std::int64_t offset, KeyEncoding encoding,
                                                    KeySides sides) const
    {
        for (auto width = AllowedBytes.rbegin(); width != AllowedBytes.rend(); ++width) {
            if (*width < minimumBytes(encoding) || offset + *width > blocks_->windowEnd()) {
                continue;
            }
            if (auto fit = fitAt(save, offset, {encoding, *width, 0, sides})) {
                return fit;
            }
        }
        return std::nullopt;
    }

    [[nodiscard]] std::optional<KeyPlace> placeAt(std::size_t save, std::int64_t offset) const
    {
        // A right-hand key given is looked for as its main twin, with the sides merged, in
        // each encoding that does not store it with the sides apart, after them all.
        std::vector<KeyFit> fits;
        std::vector<KeyEncoding> unfitted;
        for (const KeyEncoding encoding : AllKeyEncodings) {
            if (auto fit = widestFitAt(save, offset, encoding, KeySides::Apart)) {
                fits.push_back(*fit);
            } else {
                unfitted.push_back(encoding);
            }
        }
        for (const KeyEncoding encoding : unfitted) {
            if (!mergedSidesMayShow_[save]) {
                break;
            }
            if (auto fit = widestFitAt(save, offset, encoding, KeySides::Merged)) {
                fits.push_back(*fit);
            }
        }
        if (fits.empty()) {
            return std::nullopt;
        }
        // Where the encodings disagree, a key replaced is taken before one given, and one
        // given before one taken away.
        KeyPlace place{offset, changeOf(fits.front()), {}};
        for (const KeyFit& fit : fits) {
            place.change = std::min(place.change, changeOf(fit));
        }
        std::ranges::copy_if(fits, std::back_inserter(place.fits),
                             [&](const KeyFit& fit) { return changeOf(fit) == place.change; });
        return place;
    }

    const KeyCodec& codec_;
    const std::vector<ChangedSave>& saves_;
    bool hasSame_;
    FindResult& result_;
    std::vector<Progress> progress_;
    // Every byte of the last range listed so far wrapped from FF to 00: a count carried on.
    bool carrying_ = false;
    std::vector<bool> mergedSidesMayShow_;
    const FileBlocks* blocks_ = nullptr;
};

} // namespace

bool isNoKeyValue(std::uint32_t value, int bytes) noexcept
{
    return value == 0 || value == largestValue(bytes);
}

FindResult findKeyPlaces(FileSystem& files, const KeyCodec& codec, const std::string& base,
                         const std::optional<std::string>& same, const std::vector<ChangedSave>& saves)
{
    std::vector<std::string> paths{base};
    if (same) {
        paths.push_back(*same);
    }
    for (const ChangedSave& save : saves) {
        paths.push_back(save.path);
    }
    FileBlocks blocks(files, paths, FindBlockSize);
    FindResult result;
    result.sizes = blocks.sizes();
    result.comparedSize = blocks.commonSize();
    if (saves.empty()) {
        return result;
    }
    Scan scan(codec, saves, same.has_value(), result);
    while (blocks.next()) {
        scan.block(blocks);
    }
    return result;
}

} // namespace keyvane::authoring
