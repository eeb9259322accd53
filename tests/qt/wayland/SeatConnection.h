#pragma once

#include "WaylandHandles.h"

namespace keyvane::qt::testing {

// A connection to the compositor that WAYLAND_DISPLAY names, holding its seat and what
// makes virtual keyboards and pointers of that seat.
class SeatConnection {
  public:
    // Throws std::runtime_error when there is no compositor, or it offers no seat, no
    // virtual keyboards or no virtual pointers.
    SeatConnection();

    [[nodiscard]] UniqueVirtualKeyboard newKeyboard();
    [[nodiscard]] UniqueVirtualPointer newPointer();

    // Returns once the compositor has handled everything sent so far; throws
    // std::runtime_error when it has closed the connection.
    void sync();

  private:
    UniqueWlDisplay display_;
    UniqueWlSeat seat_;
    UniqueKeyboardManager keyboards_;
    UniquePointerManager pointers_;
};

} // namespace keyvane::qt::testing
