#pragma once

#include "authoring/TableScan.h"

#include <compare>
#include <cstddef>
#include <vector>

namespace keyvane::authoring {

// How sure a candidate is, the better the smaller: outside a lookup table, then found
// once, then every key in order, then the keys side by side.
struct TableRank {
    bool inLookupTable = false;
    int copies = 1;
    bool reordered = false;
    bool inRecords = false;
    friend auto operator<=>(const TableRank&, const TableRank&) = default;
};

[[nodiscard]] TableRank rankOf(const TableCandidate& candidate);

// Counts each candidate's copies and puts the best first; equally good ones keep the order
// of their encodings, then of their offsets.
void rankCandidates(std::vector<TableCandidate>& candidates);

enum class TableVerdict {
    ClearBest,   // one candidate ranks above all others
    NoCandidate, // the keys are stored nowhere
    Doubtful,    // the best lies in a lookup table
    EquallyGood, // several rank first alike
    TooMany,     // more places than are kept: the keys are too common
};

[[nodiscard]] TableVerdict verdictOf(const TableScanResult& result);

// How many candidates rank as the first does.
[[nodiscard]] std::size_t equallyGoodAsBest(const TableScanResult& result);

} // namespace keyvane::authoring
