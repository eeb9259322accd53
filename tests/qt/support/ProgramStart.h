#pragma once

#include "core/platform/FileSystem.h"
#include "core/platform/KeyboardLayout.h"
#include "core/platform/ProfileReader.h"
#include "tests/qt/support/GameFolder.h"
#include "tests/qt/support/ScriptedDialogs.h"
#include "tests/support/CurrentFolder.h"
#include "ui/qt/Startup.h"

namespace keyvane::qt::testing {

// A start of the program as a test makes it: from a temporary folder that is the current
// folder while this lives, with dialogs answered in advance and the system's INI reader,
// files and keyboard layout.
class ProgramStart {
  public:
    [[nodiscard]] int run() { return runKeyvane(services); }

    GameFolder folder;
    ScriptedDialogs dialogs;
    Services services{dialogs, [](const QUrl&) { return true; }, systemProfileReader(), systemFileSystem(),
                      systemKeyboardLayout()};

  private:
    // After the folder, so that the test's own folder is current again before the
    // temporary one goes.
    keyvane::testing::CurrentFolder inFolder_{folder.path().toStdString()};
};

} // namespace keyvane::qt::testing
