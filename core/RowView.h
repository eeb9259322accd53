#pragma once

#include "core/BindingTable.h"
#include "design/Look.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace keyvane {

inline constexpr std::string_view WaitingCaption = "???";
inline constexpr std::string_view NoKeyCaption = "No Key";

// What a shell shows of one entry's row: the one place where an entry's state becomes
// text and colour.
struct RowView {
    std::string label;
    std::string caption;        // on the key button: the key's name, "???", "No Key" or nothing
    std::string tooltip;        // of the key button: where the value is stored and what it means
    std::string accessibleName; // of the key button, for screen readers: "Jump: Space"
    // Of the label: nothing for the window's own colour, which an entry keeps until its
    // first capture.
    std::optional<RgbColour> colour;
    bool enabled = true; // the key button takes clicks
};

[[nodiscard]] RowView rowView(const BindingTable& table, std::size_t index);

} // namespace keyvane
