#pragma once

#include <functional>
#include <optional>
#include <string>

namespace keyvane::qt {

using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
using PathExists = std::function<bool(const std::string& path)>;

// The one line to print when neither an X server nor a Wayland compositor is there to
// show the window; nothing when one is, or when the user has picked Qt's platform.
[[nodiscard]] std::optional<std::string> missingDisplayMessage(const EnvironmentLookup& environment,
                                                               const PathExists& exists);

[[nodiscard]] std::optional<std::string> missingDisplayMessage();

} // namespace keyvane::qt
