#pragma once

#include "ui/qt/Dialogs.h"

#include <optional>
#include <string>

namespace keyvane::qt {

// Makes the folder of the configuration that `path` names the current one, so that the
// program works from there as if started there: `path` is a "Keyvane.ini" or the folder
// that holds one. When it is neither, or the folder cannot be entered, the current folder
// stays and the answer is one line for the standard error saying why.
[[nodiscard]] std::optional<std::string> workFromConfiguration(const std::string& path);

// Started with no PATH in a folder with no "Keyvane.ini" (as from the desktop menu): asks
// for one in the open dialog and works from its folder. After Cancel, or a choice that is
// no "Keyvane.ini", the current folder stays, and the start goes on as from there.
void askForConfigurationFolder(Dialogs& dialogs);

} // namespace keyvane::qt
