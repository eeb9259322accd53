#include "core/RowView.h"

#include "core/HexText.h"
#include "core/StoredValueText.h"

namespace keyvane {
namespace {

// What the entry holds, in words: the key's name, or why there is none to name.
std::string spokenValue(const BindingTable& table, const BindingEntry& entry)
{
    if (entry.value == entry.storage.unbound) {
        return "unbound";
    }
    if (!table.keyOf(entry)) {
        // Not the game's "no key" value either: the bytes, as the tooltip and a hex editor
        // show them, so the listener can tell a wrong offset from an unbound action.
        return "unknown value " + hexBytesText(littleEndianBytes(entry.value, entry.storage.bytes));
    }
    const std::string name = table.keyNameOf(entry);
    return name.empty() ? "a key without a name" : name;
}

} // namespace

RowView rowView(const BindingTable& table, std::size_t index)
{
    const BindingEntry& entry = table.entry(index);
    RowView view{entry.label, {}, storedValueText(table, index), {}, std::nullopt, table.buttonsEnabled()};
    // A screen reader says the state in words, where a sighted user sees a marker and a colour.
    std::string spoken;
    switch (entry.state) {
    case EntryState::AsRead:
    case EntryState::Captured:
        view.caption = table.keyNameOf(entry);
        spoken = spokenValue(table, entry);
        if (entry.state == EntryState::Captured) {
            view.colour = CapturedColour;
        }
        break;
    case EntryState::Waiting:
        view.caption = WaitingCaption;
        spoken = "waiting for a key";
        view.colour = WaitingColour;
        break;
    case EntryState::LostKey:
        view.caption = NoKeyCaption;
        spoken = "no key";
        view.colour = NoKeyColour;
        break;
    case EntryState::Unbound:
        // Empty, as any entry the game leaves unbound; red, since it lost its key.
        spoken = "unbound";
        view.colour = NoKeyColour;
        break;
    }
    view.accessibleName = entry.label + ": " + spoken;
    return view;
}

} // namespace keyvane
