#pragma once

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

// The run of the program in a QApplication: the configuration check, the open dialog,
// the main window and its event loop. Returns the exit code.
[[nodiscard]] int runKeyvane(Services& services);

} // namespace keyvane::qt
