#include "authoring/TableRanking.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace keyvane::authoring {
namespace {

// The order of the preferred fits' encodings, the sides apart first.
std::pair<KeyEncoding, KeySides> storageOrder(const TableCandidate& candidate)
{
    return {candidate.fit().storage.encoding, candidate.fit().storage.sides};
}

} // namespace

TableRank rankOf(const TableCandidate& candidate)
{
    return {candidate.inLookupTable(), candidate.copies, !candidate.inOrder(), !candidate.sideBySide()};
}

void rankCandidates(std::vector<TableCandidate>& candidates)
{
    // A copy in a lookup table is no copy of a game's table: those are counted apart, so
    // that the game's own table is not taken for one of two alike.
    using Stored = std::tuple<bool, int, KeyEncoding, KeySides, int, std::vector<std::uint32_t>>;
    const auto storedOf = [](const TableCandidate& candidate) {
        const TableFit& fit = candidate.fit();
        return Stored{candidate.inLookupTable(), candidate.stride,  fit.storage.encoding,
                      fit.storage.sides,         fit.storage.bytes, fit.values};
    };
    std::map<Stored, int> copies;
    for (const TableCandidate& candidate : candidates) {
        ++copies[storedOf(candidate)];
    }
    for (TableCandidate& candidate : candidates) {
        candidate.copies = copies[storedOf(candidate)];
    }
    std::ranges::stable_sort(candidates, [](const TableCandidate& a, const TableCandidate& b) {
        return std::tuple(rankOf(a), storageOrder(a), a.offset) < std::tuple(rankOf(b), storageOrder(b), b.offset);
    });
}

std::size_t equallyGoodAsBest(const TableScanResult& result)
{
    const auto& candidates = result.candidates;
    if (candidates.empty()) {
        return 0;
    }
    const TableRank best = rankOf(candidates.front());
    return static_cast<std::size_t>(
        std::ranges::count_if(candidates, [&](const TableCandidate& candidate) { return rankOf(candidate) == best; }));
}

TableVerdict verdictOf(const TableScanResult& result)
{
    if (result.tooMany) {
        return TableVerdict::TooMany;
    }
    if (result.candidates.empty()) {
        return TableVerdict::NoCandidate;
    }
    if (result.candidates.front().inLookupTable()) {
        return TableVerdict::Doubtful;
    }
    if (equallyGoodAsBest(result) > 1) {
        return TableVerdict::EquallyGood;
    }
    return TableVerdict::ClearBest;
}

} // namespace keyvane::authoring
