#pragma once

#include "bench/startup/WindowStateKeeper.h"
#include "bench/startup/X11Connection.h"

#include <chrono>
#include <optional>
#include <set>
#include <string>

namespace keyvane::bench {

struct ShownWindow {
    Window window;
    std::string title;
};

// Sees top-level windows being mapped, as the X server reports them, with their titles.
// With no window manager a program's top-level windows are children of the root window,
// so one watch on the root sees every program alike, whatever its toolkit. It keeps their
// WM_STATE as it goes, standing in for the window manager.
class TopLevelWatcher {
  public:
    // Watches from now on: start it before the program.
    explicit TopLevelWatcher(const X11Connection& connection);

    // The next top-level window mapped with a title (a title set after the mapping is
    // waited for too), or nothing if none comes before `until`.
    [[nodiscard]] std::optional<ShownWindow> next(std::chrono::steady_clock::time_point until);

    // The process that says it owns the window (_NET_WM_PID), if it says so.
    [[nodiscard]] std::optional<long> processOf(Window window) const;

  private:
    [[nodiscard]] std::optional<std::string> titleOf(Window window) const;

    const X11Connection& connection_;
    const WindowStateKeeper states_;
    // Mapped windows still without a title, watched for one.
    std::set<Window> untitled_;
    Atom netWmName_;
    Atom netWmPid_;
    Atom utf8String_;
};

} // namespace keyvane::bench
