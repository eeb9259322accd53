#pragma once

#include "bench/startup/X11Connection.h"

#include <string_view>

namespace keyvane::bench {

// What a user does to the windows, sent through the X server as real input (XTest) so that
// every toolkit takes it the way it takes a keyboard.
class SimulatedUser {
  public:
    explicit SimulatedUser(const X11Connection& connection) : connection_(connection) {}

    // Puts the pointer and the keyboard focus on the window, types the text (printable
    // ASCII) and presses Return: how a file name is given to an open dialog.
    void typeIntoAndConfirm(Window window, std::string_view text) const;

    // Asks the window to close as its title bar's close button would.
    void askToClose(Window window) const;

  private:
    void tap(unsigned long keySymbol) const;

    const X11Connection& connection_;
};

} // namespace keyvane::bench
