#pragma once

#include "core/BindingTable.h"

#include <cstddef>
#include <string>

namespace keyvane {

// What a shell shows of one entry's row.
struct RowView {
    std::string label;
    std::string caption;                      // on the key button
    std::string tooltip;                      // of the key button: where the value is stored and what it means
    std::string accessibleName;               // of the key button, for screen readers: "Jump: Space"
    StateColour colour = StateColour::Window; // of the label
    bool enabled = true;                      // the key button takes clicks
};

[[nodiscard]] RowView rowView(const BindingTable& table, std::size_t index);

} // namespace keyvane
