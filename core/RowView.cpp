#include "core/RowView.h"

#include "core/StoredValueText.h"

namespace keyvane {
namespace {

// A screen reader says the state in words, where a sighted user sees a marker and a colour.
std::string spokenCaption(const std::string& caption)
{
    if (caption == WaitingCaption) {
        return "waiting for a key";
    }
    if (caption == NoKeyCaption) {
        return "no key";
    }
    return caption.empty() ? "unbound" : caption;
}

} // namespace

RowView rowView(const BindingTable& table, std::size_t index)
{
    const BindingEntry& entry = table.entry(index);
    return {entry.label,
            entry.caption,
            storedValueText(table, index),
            entry.label + ": " + spokenCaption(entry.caption),
            entry.colour,
            table.buttonsEnabled()};
}

} // namespace keyvane
