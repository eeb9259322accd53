#include "authoring/TableScan.h"

#include "authoring/FileBlocks.h"
#include "authoring/TableMatcher.h"
#include "authoring/TableRanking.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>

namespace keyvane::authoring {
namespace {

// The candidates found so far, each place once with every storage that fits it.
class CandidateCollector {
  public:
    // False when the place is new and no more are kept: the search can stop.
    bool add(TableMatch&& match)
    {
        const Place place{match.offset, match.stride, match.slotOfKey};
        const auto known = indexByPlace_.find(place);
        if (known == indexByPlace_.end()) {
            if (candidates_.size() == MaxKeptCandidates) {
                tooMany_ = true;
                return false;
            }
            indexByPlace_.emplace(place, candidates_.size());
            candidates_.push_back({match.offset, match.stride, std::move(match.slotOfKey), {std::move(match.fit)}});
            return true;
        }
        std::vector<TableFit>& fits = candidates_[known->second].fits;
        const auto sameWay = std::ranges::find_if(fits, [&](const TableFit& fit) { return fit.sameWay(match.fit); });
        if (sameWay == fits.end()) {
            fits.push_back(std::move(match.fit));
        } else if (sameWay->storage.bytes < match.fit.storage.bytes) {
            *sameWay = std::move(match.fit); // the widest width whose extra bytes are zero
        }
        return true;
    }

    TableScanResult take(std::int64_t fileSize)
    {
        for (TableCandidate& candidate : candidates_) {
            std::ranges::sort(candidate.fits, {},
                              [](const TableFit& fit) { return std::pair(fit.storage.encoding, fit.storage.sides); });
        }
        rankCandidates(candidates_);
        return {std::move(candidates_), tooMany_, fileSize};
    }

  private:
    using Place = std::tuple<std::int64_t, int, std::vector<std::size_t>>;
    std::map<Place, std::size_t> indexByPlace_;
    std::vector<TableCandidate> candidates_;
    bool tooMany_ = false;
};

} // namespace

bool TableCandidate::inOrder() const
{
    for (std::size_t key = 0; key < slotOfKey.size(); ++key) {
        if (slotOfKey[key] != key) {
            return false;
        }
    }
    return true;
}

std::optional<WantedKey> parseWantedKey(std::string_view text)
{
    if (text == "?") {
        return WantedKey{};
    }
    if (auto key = parseKeyArgument(text)) {
        return WantedKey{std::move(*key)};
    }
    return std::nullopt;
}

std::optional<std::string> requestProblem(const TableScanRequest& request)
{
    const auto known = std::ranges::count_if(request.keys, [](const WantedKey& key) { return key.has_value(); });
    if (static_cast<std::size_t>(known) < MinKnownKeys) {
        return "at least " + std::to_string(MinKnownKeys) + " of the keys must be known (not ?)";
    }
    if (request.keys.size() > MaxTableKeys) {
        return "at most " + std::to_string(MaxTableKeys) + " keys can be looked for at once";
    }
    return std::nullopt;
}

std::vector<KeyStorage> scannedStorages()
{
    std::vector<KeyStorage> storages;
    for (const KeyEncoding encoding : AllKeyEncodings) {
        for (const KeySides sides : {KeySides::Apart, KeySides::Merged}) {
            for (const int bytes : AllowedBytes) {
                if (bytes >= minimumBytes(encoding)) {
                    storages.push_back({encoding, bytes, 0, sides});
                }
            }
        }
    }
    return storages;
}

bool TableFit::sameWay(const TableFit& other) const noexcept
{
    return storage.encoding == other.storage.encoding && storage.sides == other.storage.sides;
}

TableScanResult scanForKeyTable(FileSystem& files, const KeyCodec& codec, const std::string& path,
                                const TableScanRequest& request, std::size_t blockSize)
{
    if (const auto problem = requestProblem(request)) {
        throw std::invalid_argument(*problem);
    }
    FileBlocks blocks(files, {path}, blockSize, TableMatcher::margin(request.keys.size()));
    std::optional<TableMatcher> matcher;
    CandidateCollector collector;
    while (blocks.next()) {
        const ByteWindow window{reinterpret_cast<const unsigned char*>(blocks.from(0, blocks.windowStart())),
                                blocks.windowStart(), blocks.windowEnd()};
        if (!matcher) { // made from the first block, whose bytes tell the rarest keys
            const auto blockBytes = static_cast<std::size_t>(blocks.blockEnd() - blocks.blockStart());
            matcher.emplace(codec, request, std::span(window.data + (blocks.blockStart() - window.start), blockBytes));
        }
        // Past the candidates kept, the keys are too common for any to be sure: no need to read on.
        if (!matcher->search(window, blocks.blockStart(), blocks.blockEnd(),
                             [&](TableMatch&& match) { return collector.add(std::move(match)); })) {
            break;
        }
    }
    return collector.take(blocks.commonSize());
}

} // namespace keyvane::authoring
