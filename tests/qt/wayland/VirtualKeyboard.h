#pragma once

#include "SeatConnection.h"
#include "UsKeymap.h"

#include <cstdint>

namespace keyvane::qt::testing {

// A keyboard of the compositor's seat, played by this client: it gives the compositor the
// keymap once, then sends key presses and releases with the modifier changes that a real
// keyboard's would bring, so the focused window gets them as from any keyboard.
class VirtualKeyboard {
  public:
    VirtualKeyboard(SeatConnection& connection, UsKeymap& keymap);

    void press(std::uint32_t inputCode) { send(inputCode, true); }
    void release(std::uint32_t inputCode) { send(inputCode, false); }

  private:
    void send(std::uint32_t inputCode, bool down);

    UsKeymap& keymap_;
    UniqueVirtualKeyboard keyboard_;
};

} // namespace keyvane::qt::testing
