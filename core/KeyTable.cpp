#include "core/KeyTable.h"

#include <limits>

namespace keyvane {
namespace {

using RowIndex = std::uint8_t;
constexpr RowIndex NoRow = std::numeric_limits<RowIndex>::max();
static_assert(KeyTable.size() < NoRow);

// Indexed by key, made when compiled: a key is looked up at every load and capture.
constexpr std::array<RowIndex, KeySlots> RowBySlot = [] {
    std::array<RowIndex, KeySlots> rows{};
    rows.fill(NoRow);
    for (std::size_t i = KeyTable.size(); i-- > 0;) {
        rows[slotOf(KeyTable[i].key)] = static_cast<RowIndex>(i);
    }
    return rows;
}();

} // namespace

const KeyFacts* factsOf(Key key) noexcept
{
    const RowIndex row = RowBySlot[slotOf(key)];
    return row == NoRow ? nullptr : &KeyTable[row];
}

} // namespace keyvane
