#include "core/RowView.h"

#include "core/StoredValueText.h"
#include "core/ValueWords.h"

namespace keyvane {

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
        spoken = valueWords(table.codec(), entry.value, entry.storage);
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
