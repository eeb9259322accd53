#include "VirtualPointer.h"

#include "EventTime.h"

#include <linux/input-event-codes.h>

#include <stdexcept>
#include <string>

namespace keyvane::qt::testing {

VirtualPointer::VirtualPointer(SeatConnection& connection, ScreenSize screen)
    : screen_(screen), pointer_(connection.newPointer())
{
}

void VirtualPointer::click(std::uint32_t x, std::uint32_t y)
{
    if (x >= screen_.width || y >= screen_.height) {
        throw std::invalid_argument("the place " + std::to_string(x) + ", " + std::to_string(y) + " is off the screen");
    }
    // Each frame closes one event, as a mouse's driver sends them: the move, the press, the release.
    zwlr_virtual_pointer_v1_motion_absolute(pointer_.get(), eventTime(), x, y, screen_.width, screen_.height);
    zwlr_virtual_pointer_v1_frame(pointer_.get());
    for (const auto state : {WL_POINTER_BUTTON_STATE_PRESSED, WL_POINTER_BUTTON_STATE_RELEASED}) {
        zwlr_virtual_pointer_v1_button(pointer_.get(), eventTime(), BTN_LEFT, state);
        zwlr_virtual_pointer_v1_frame(pointer_.get());
    }
}

} // namespace keyvane::qt::testing
