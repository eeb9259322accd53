#include "ui/qt/DisplayCheck.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace keyvane::qt {
namespace {

bool isSet(const std::optional<std::string>& value)
{
    return value.has_value() && !value->empty();
}

bool waylandIsThere(const EnvironmentLookup& environment, const PathExists& exists)
{
    const auto display = environment("WAYLAND_DISPLAY");
    if (!isSet(display)) {
        return false;
    }
    if (display->front() == '/') {
        return exists(*display);
    }
    const auto runtimeDir = environment("XDG_RUNTIME_DIR");
    return isSet(runtimeDir) && exists(*runtimeDir + "/" + *display);
}

// A local display ("[unix]:N[.S]") has its socket in /tmp/.X11-unix; a display on
// another host is taken on trust.
bool xServerIsThere(const EnvironmentLookup& environment, const PathExists& exists)
{
    const auto display = environment("DISPLAY");
    if (!isSet(display)) {
        return false;
    }
    const std::size_t colon = display->rfind(':');
    if (colon == std::string::npos) {
        return false;
    }
    const std::string host = display->substr(0, colon);
    if (!host.empty() && host != "unix") {
        return true;
    }
    const std::string screen = display->substr(colon + 1);
    const std::string number = screen.substr(0, screen.find('.'));
    return !number.empty() && exists("/tmp/.X11-unix/X" + number);
}

} // namespace

std::optional<std::string> missingDisplayMessage(const EnvironmentLookup& environment, const PathExists& exists)
{
    if (isSet(environment("QT_QPA_PLATFORM")) || waylandIsThere(environment, exists) ||
        xServerIsThere(environment, exists)) {
        return std::nullopt;
    }
    return "keyvane: no display to show its window on (no X server at DISPLAY, no Wayland compositor at "
           "WAYLAND_DISPLAY); to run it under Xvfb: xvfb-run -a keyvane";
}

std::optional<std::string> missingDisplayMessage()
{
    return missingDisplayMessage(
        [](const char* name) -> std::optional<std::string> {
            const char* value = std::getenv(name); // NOLINT(concurrency-mt-unsafe): read before any thread starts
            return value == nullptr ? std::nullopt : std::optional<std::string>(value);
        },
        [](const std::string& path) {
            std::error_code error;
            return std::filesystem::exists(path, error);
        });
}

} // namespace keyvane::qt
