#pragma once

#include "design/Look.h"

#include <optional>

namespace keyvane::testing {

// The colours a user sees behind a binding's label.
inline constexpr std::optional<RgbColour> WindowColour; // the window's own
inline constexpr RgbColour Lime{0, 255, 0};
inline constexpr RgbColour SkyBlue{166, 202, 240};
inline constexpr RgbColour Red{255, 0, 0};

} // namespace keyvane::testing
