#include "core/KeyTable.h"

#include <limits>
#include <utility>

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

Key mainTwinOf(Key key) noexcept
{
    constexpr std::array twins{
        std::pair{keyCalled("Right Ctrl"), keyCalled("Ctrl")},
        std::pair{keyCalled("Right Shift"), keyCalled("Shift")},
        std::pair{keyCalled("Right Alt"), keyCalled("Alt")},
        std::pair{keyCalled("Num Enter"), keyCalled("Enter")},
    };
    for (const auto& [rightHand, main] : twins) {
        if (key == rightHand) {
            return main;
        }
    }
    return key;
}

const KeyFacts* factsOf(Key key) noexcept
{
    const RowIndex row = RowBySlot[slotOf(key)];
    return row == NoRow ? nullptr : &KeyTable[row];
}

} // namespace keyvane
