#include "authoring/TableRanking.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace keyvane::authoring {
namespace {

std::size_t encodingOrder(const TableCandidate& candidate)
{
    return static_cast<std::size_t>(candidate.fit().storage.encoding);
}

} // namespace

TableRank rankOf(const TableCandidate& candidate)
{
    return {candidate.inLookupTable(), candidate.copies, !candidate.inOrder(), !candidate.sideBySide()};
}

void rankCandidates(std::vector<TableCandidate>& candidates)
{
    using Stored = std::tuple<int, int, int, std::vector<std::uint32_t>>; // stride, encoding, width, values
    const auto storedOf = [](const TableCandidate& candidate) {
        const TableFit& fit = candidate.fit();
        return Stored{candidate.stride, static_cast<int>(fit.storage.encoding), fit.storage.bytes, fit.values};
    };
    std::map<Stored, int> copies;
    for (const TableCandidate& candidate : candidates) {
        ++copies[storedOf(candidate)];
    }
    for (TableCandidate& candidate : candidates) {
        candidate.copies = copies[storedOf(candidate)];
    }
    std::ranges::stable_sort(candidates, [](const TableCandidate& a, const TableCandidate& b) {
        return std::tuple(rankOf(a), encodingOrder(a), a.offset) < std::tuple(rankOf(b), encodingOrder(b), b.offset);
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
