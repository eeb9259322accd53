#pragma once

#include "core/Startup.h"

#include <string>
#include <vector>

namespace keyvane::win32 {

// How Keyvane.exe was asked to start, from the arguments after the program's name: "/new"
// (or "-new", in any case) opens the window "Make a Keyvane.ini", with the game's file that
// follows it, if any. Other arguments are passed over, as they always were.
[[nodiscard]] StartupRequest startupRequestOf(const std::vector<std::string>& arguments);

} // namespace keyvane::win32
