// startup_probe: one start of a program that asks for a file and then shows its window,
// timed from outside through the X server.
//
//   startup_probe DIALOG_TITLE FILE_NAME WINDOW_TITLE -- COMMAND [ARGUMENT...]
//
// Starts COMMAND, answers the window titled DIALOG_TITLE with FILE_NAME and Return as
// soon as it is mapped, waits for the window titled WINDOW_TITLE to be mapped, then
// closes it and waits for the program to end. Prints one line: the milliseconds from the
// start to the dialog's mapping and to the window's, the program's peak resident set in
// KiB, and 1 if the window says it belongs to the process started (so that the memory is
// that of the program showing it; Wine runs an .exe in the process it was started as),
// else 0. Every wait is bounded; the program's output goes to standard error.
#include "bench/startup/ChildProcess.h"
#include "bench/startup/SimulatedUser.h"
#include "bench/startup/TopLevelWatcher.h"
#include "bench/startup/X11Connection.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto StartLimit = std::chrono::seconds(60);
constexpr auto EndLimit = std::chrono::seconds(15);

struct Request {
    std::string dialogTitle;
    std::string fileName;
    std::string windowTitle;
    std::vector<std::string> command;
};

Request parse(int argc, char** argv)
{
    if (argc < 6 || std::string(argv[4]) != "--") {
        throw std::invalid_argument(
            "usage: startup_probe DIALOG_TITLE FILE_NAME WINDOW_TITLE -- COMMAND [ARGUMENT...]");
    }
    return Request{argv[1], argv[2], argv[3], std::vector<std::string>(argv + 5, argv + argc)};
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int run(const Request& request)
{
    using namespace keyvane::bench;
    const X11Connection connection;
    TopLevelWatcher watcher(connection);
    const SimulatedUser user(connection);

    const auto start = Clock::now();
    ChildProcess program(request.command);
    std::optional<double> dialogShown;
    std::optional<double> windowShown;
    Window window = None;
    bool ownWindow = false;
    while (!windowShown) {
        if (program.poll()) {
            throw std::runtime_error("the program ended with " + std::to_string(*program.exitStatus()) +
                                     " before its window was shown");
        }
        if (Clock::now() - start > StartLimit) {
            throw std::runtime_error(dialogShown ? "the window was not shown" : "the dialog was not shown");
        }
        const auto shown = watcher.next(Clock::now() + std::chrono::milliseconds(100));
        if (!shown) {
            continue;
        }
        if (!dialogShown && shown->title == request.dialogTitle) {
            dialogShown = millisecondsSince(start);
            user.typeIntoAndConfirm(shown->window, request.fileName);
        } else if (dialogShown && shown->title == request.windowTitle) {
            windowShown = millisecondsSince(start);
            window = shown->window;
            ownWindow = watcher.processOf(window) == static_cast<long>(program.pid());
        }
    }
    user.askToClose(window);
    if (!program.waitOrKill(EndLimit)) {
        std::fprintf(stderr, "startup_probe: the program did not end when its window was closed; killed\n");
    }
    std::printf("%.1f %.1f %ld %d\n", *dialogShown, *windowShown, program.peakResidentKiB().value_or(0),
                ownWindow ? 1 : 0);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run(parse(argc, argv));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_probe: %s\n", error.what());
        return 1;
    }
}
