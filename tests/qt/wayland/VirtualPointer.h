#pragma once

#include "SeatConnection.h"

#include <cstdint>

namespace keyvane::qt::testing {

// The size in pixels of the compositor's one output, over which a pointer moves.
struct ScreenSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// A pointer of the compositor's seat, played by this client: it moves to a place on the
// screen and clicks there, as a mouse would.
class VirtualPointer {
  public:
    VirtualPointer(SeatConnection& connection, ScreenSize screen);

    // Moves to x, y in the screen's pixels and clicks the left button there.
    void click(std::uint32_t x, std::uint32_t y);

  private:
    ScreenSize screen_;
    UniqueVirtualPointer pointer_;
};

} // namespace keyvane::qt::testing
