#pragma once

#include <cstdint>

namespace keyvane {

// The look both programs share, in pixels of the 96-DPI design.

struct RgbColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const RgbColour&, const RgbColour&) = default;
};

// The character height of the windows' text.
inline constexpr int WindowFontHeight = 10;
// Links are larger, underlined, in the highlight colour until opened.
inline constexpr int LinkFontHeight = 12;
inline constexpr RgbColour VisitedLinkColour{128, 0, 128};

// The background of a binding's label after its first capture: lime while it waits for a
// key, sky blue once it has one, red after another binding took it.
inline constexpr RgbColour WaitingColour{0, 255, 0};
inline constexpr RgbColour CapturedColour{166, 202, 240};
inline constexpr RgbColour NoKeyColour{255, 0, 0};

} // namespace keyvane
