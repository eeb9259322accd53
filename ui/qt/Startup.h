#pragma once

#include "core/Startup.h"
#include "core/UserMessages.h"
#include "core/platform/FileSystem.h"
#include "core/platform/KeyboardLayout.h"
#include "core/platform/ProfileReader.h"
#include "ui/qt/Dialogs.h"
#include "ui/qt/LinkOpener.h"

#include <string_view>

namespace keyvane::qt {

// What the program works through; the tests put fakes in.
struct Services {
    Dialogs& dialogs;
    LinkOpener openLink;
    const ProfileReader& profiles;
    FileSystem& files;
    const KeyboardLayout& keyboardLayout;
};

// The run of the program in a QApplication: the configuration check (with the offer to
// make or pick one where there is none), the open dialog, the main window and its event
// loop; asked to make a "Keyvane.ini", the window that makes one first. Returns the exit code.
[[nodiscard]] int runKeyvane(Services& services, const StartupRequest& request = {});

} // namespace keyvane::qt
