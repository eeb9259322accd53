/*
 * Writes WM_STATE on a window as it is mapped or unmapped, with both calls going through setState.
 */
#include "bench/startup/WindowStateKeeper.h"

#include <X11/Xutil.h>

namespace keyvane::bench {

WindowStateKeeper::WindowStateKeeper(const X11Connection& connection)
    : connection_(connection), wmState_(XInternAtom(connection.display(), "WM_STATE", False))
{
}

void WindowStateKeeper::mapped(Window window) const
{
    setState(window, NormalState);
}

void WindowStateKeeper::unmapped(Window window) const
{
    setState(window, WithdrawnState);
}

void WindowStateKeeper::setState(Window window, long state) const
{
    // The state and the icon window, as ICCCM lays WM_STATE out.
    const long value[2] = {state, None};
    // Xlib takes format 32 data as an array of long, even where long has 64 bits.
    XChangeProperty(connection_.display(), window, wmState_, wmState_, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(value), 2);
    // Sent at once, because a program may be waiting for the change.
    XFlush(connection_.display());
}

} // namespace keyvane::bench
