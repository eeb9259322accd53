#pragma once

#include "bench/startup/X11Connection.h"

namespace keyvane::bench {

// Keeps the ICCCM WM_STATE of top-level windows, the one thing a window manager does that
// the programs wait for. Wine, when it hides a window that a window manager would
// manage, waits up to two seconds for WM_STATE to turn Withdrawn; on a bare X server
// nobody sets it, and every closed open dialog would cost those two seconds.
class WindowStateKeeper {
  public:
    explicit WindowStateKeeper(const X11Connection& connection);

    void mapped(Window window) const;
    void unmapped(Window window) const;

  private:
    void setState(Window window, long state) const;

    const X11Connection& connection_;
    Atom wmState_;
};

} // namespace keyvane::bench
