#include "authoring/KeyFinder.h"

#include "authoring/FileBlocks.h"

#include <algorithm>
#include <cstring>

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

class Scan {
  public:
    Scan(const KeyCodec& codec, const std::vector<ChangedSave>& saves, bool hasSame, FindResult& result)
        : codec_(codec), saves_(saves), hasSame_(hasSame), result_(result), progress_(saves.size())
    {
        result_.saves.resize(saves.size());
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
                SaveFindings& findings = result_.saves[save];
                ++findings.placeCount;
                if (findings.places.size() < MaxListedPlaces) {
                    findings.places.push_back(std::move(*place));
                }
            }
        }
        if (save == 0 && changedInEverySave(position) && position >= progress.placeEnd) {
            noteUnexplained(position);
        }
    }

    void noteUnexplained(std::int64_t position)
    {
        ++result_.unexplainedBytes;
        auto& ranges = result_.unexplained;
        if (!ranges.empty() && ranges.back().last + 1 == position) {
            ranges.back().last = position;
        } else if (ranges.size() < MaxListedRanges) {
            ranges.push_back({position, position});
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

    [[nodiscard]] bool extraBytesAreZero(std::int64_t offset, int from, int bytes) const noexcept
    {
        const std::size_t files = fileOf(saves_.size() - 1) + 1;
        for (std::size_t file = 0; file < files; ++file) {
            for (int i = from; i < bytes; ++i) {
                if (blocks_->at(file, offset + i) != 0) {
                    return false;
                }
            }
        }
        return true;
    }

    [[nodiscard]] std::optional<KeyFit> fitAt(std::size_t save, std::int64_t offset, KeyStorage storage) const
    {
        const std::size_t file = fileOf(save);
        bool changed = false;
        for (int i = 0; i < storage.bytes; ++i) {
            if (isNoise(offset + i)) {
                return std::nullopt;
            }
            changed = changed || changedIn(file, offset + i);
        }
        if (!changed || !extraBytesAreZero(offset, minimumBytes(storage.encoding), storage.bytes)) {
            return std::nullopt;
        }
        KeyFit fit{storage, valueAt(BaseFile, offset, storage.bytes), valueAt(file, offset, storage.bytes), {}, {}};
        const auto oldKey = codec_.keyOf(fit.oldValue, storage.encoding);
        const auto newKey = codec_.keyOf(fit.newValue, storage.encoding);
        // A value of a key with no name shows as no key in the window, as the game's "none".
        if (!oldKey || !newKey || codec_.layout().keyName(*oldKey).empty() ||
            codec_.layout().keyName(*newKey).empty()) {
            return std::nullopt;
        }
        if (const auto& given = saves_[save].key;
            given && storedValueOf(*given, storage.encoding, codec_) != fit.newValue) {
            return std::nullopt;
        }
        fit.oldKey = *oldKey;
        fit.newKey = *newKey;
        return fit;
    }

    [[nodiscard]] std::optional<KeyPlace> placeAt(std::size_t save, std::int64_t offset) const
    {
        KeyPlace place{offset, {}};
        for (const KeyEncoding encoding : AllKeyEncodings) {
            for (auto width = AllowedBytes.rbegin(); width != AllowedBytes.rend(); ++width) {
                if (*width < minimumBytes(encoding) || offset + *width > blocks_->windowEnd()) {
                    continue;
                }
                if (auto fit = fitAt(save, offset, {encoding, *width, 0})) {
                    place.fits.push_back(*fit);
                    break;
                }
            }
        }
        if (place.fits.empty()) {
            return std::nullopt;
        }
        return place;
    }

    const KeyCodec& codec_;
    const std::vector<ChangedSave>& saves_;
    bool hasSame_;
    FindResult& result_;
    std::vector<Progress> progress_;
    const FileBlocks* blocks_ = nullptr;
};

} // namespace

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
