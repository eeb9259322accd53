/*
 * Turns the X server's event stream into a sequence of titled windows. The constructor subscribes
 * to the root window, and next drains the queued events, passes mappings and unmappings on to
 * states_, and returns at the first window that has a title. A window mapped without one waits in
 * untitled_ until a property change supplies it or the window goes away.
 */
#include "bench/startup/TopLevelWatcher.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <poll.h>

#include <algorithm>

namespace keyvane::bench {

TopLevelWatcher::TopLevelWatcher(const X11Connection& connection)
    : connection_(connection), states_(connection),
      netWmName_(XInternAtom(connection.display(), "_NET_WM_NAME", False)),
      netWmPid_(XInternAtom(connection.display(), "_NET_WM_PID", False)),
      utf8String_(XInternAtom(connection.display(), "UTF8_STRING", False))
{
    XSelectInput(connection_.display(), connection_.root(), SubstructureNotifyMask);
    // Waits until the server has handled the subscription, so that a program started after the
    // constructor returns cannot map a window unseen.
    XSync(connection_.display(), False);
}

std::optional<std::string> TopLevelWatcher::titleOf(Window window) const
{
    Display* display = connection_.display();
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so at most 4096 bytes of title are read. A missing or empty
    // _NET_WM_NAME falls through to the older WM_NAME below.
    if (XGetWindowProperty(display, window, netWmName_, 0, 1024, False, utf8String_, &type, &format, &count, &remaining,
                           &data) == Success &&
        data != nullptr) {
        std::string title(reinterpret_cast<const char*>(data), count);
        XFree(data);
        if (!title.empty()) {
            return title;
        }
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) != 0 && name != nullptr) {
        std::string title(name);
        XFree(name);
        if (!title.empty()) {
            return title;
        }
    }
    return std::nullopt;
}

std::optional<long> TopLevelWatcher::processOf(Window window) const
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(connection_.display(), window, netWmPid_, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &remaining, &data) != Success ||
        data == nullptr) {
        return std::nullopt;
    }
    // Xlib hands 32-bit items as longs.
    const std::optional<long> process =
        count == 1 && format == 32 ? std::optional<long>(*reinterpret_cast<const long*>(data)) : std::nullopt;
    XFree(data);
    return process;
}

std::optional<ShownWindow> TopLevelWatcher::next(std::chrono::steady_clock::time_point until)
{
    Display* display = connection_.display();
    for (;;) {
        // The queue is emptied before the deadline is looked at, so events already received are
        // handled even when `until` has passed. Returning from the middle leaves the rest queued
        // for the next call.
        while (XPending(display) > 0) {
            XEvent event{};
            XNextEvent(display, &event);
            Window window = None;
            if (event.type == MapNotify && event.xmap.event == connection_.root()) {
                window = event.xmap.window;
                states_.mapped(window);
                // Watch for a title first, so that one set just after the check is not missed.
                XSelectInput(display, window, PropertyChangeMask);
            } else if (event.type == PropertyNotify && untitled_.count(event.xproperty.window) != 0 &&
                       (event.xproperty.atom == netWmName_ || event.xproperty.atom == XA_WM_NAME)) {
                // Only windows in untitled_ get here, so a window already returned is not reported
                // again when its title changes.
                window = event.xproperty.window;
            } else if (event.type == UnmapNotify && event.xunmap.event == connection_.root()) {
                states_.unmapped(event.xunmap.window);
                // A hidden window is forgotten, so a title set while it is unmapped does not make
                // it count as shown.
                untitled_.erase(event.xunmap.window);
            } else if (event.type == DestroyNotify) {
                // The server may reuse a destroyed window's number, which must not inherit the old
                // entry.
                untitled_.erase(event.xdestroywindow.window);
            }
            if (window == None) {
                continue;
            }
            if (auto title = titleOf(window)) {
                untitled_.erase(window);
                return ShownWindow{window, std::move(*title)};
            }
            // Still no title: the window stays watched, and a later title change brings it back
            // through the test above.
            untitled_.insert(window);
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        // The cast drops fractions, so less than one millisecond left already counts as time up.
        if (left.count() <= 0) {
            return std::nullopt;
        }
        // Short slices, so that the caller's deadline is kept even when nothing happens.
        pollfd connectionFd{ConnectionNumber(display), POLLIN, 0};
        ::poll(&connectionFd, 1, static_cast<int>(std::min<long long>(left.count(), 50)));
    }
}

} // namespace keyvane::bench
