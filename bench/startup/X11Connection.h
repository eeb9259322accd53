#pragma once

#include <X11/Xlib.h>

namespace keyvane::bench {

// The connection to the X server named by DISPLAY, with the XTest extension that the
// simulated user types through.
class X11Connection {
  public:
    X11Connection();
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    [[nodiscard]] Display* display() const noexcept { return display_; }
    [[nodiscard]] Window root() const noexcept { return DefaultRootWindow(display_); }

  private:
    Display* display_;
};

} // namespace keyvane::bench
