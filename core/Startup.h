#pragma once

#include "core/Configuration.h"
#include "core/UserMessages.h"
#include "core/platform/ProfileReader.h"

#include <exception>
#include <optional>
#include <string>

namespace keyvane {

// What a program does for the start-up sequence with its own windows.
class StartupShell {
  public:
    virtual ~StartupShell() = default;

    // A message box with an OK button, before any window of the program is shown.
    virtual void showMessage(const UserMessage& message) = 0;

    // The open-file dialog, titled and filtered as "Keyvane.ini" says: the chosen name, or
    // nothing after Cancel. A typed name that is no existing file is returned as typed.
    [[nodiscard]] virtual std::optional<std::string> chooseTarget(const std::string& title,
                                                                  const std::string& filter) = 0;

    // Loads the table into the main window and lays it out. Throws what the load throws.
    virtual void buildMainWindow(const Configuration& configuration, const std::string& targetFileName) = 0;

    // The fatal-error box of an error that escaped before the main window ran.
    virtual void showFatalError(const std::exception& error) = 0;

    // Shows the main window and runs until it is closed; the program's exit code.
    [[nodiscard]] virtual int runMainWindow() = 0;
};

inline constexpr int FatalExitCode = 1;

// The program's run from its start: "Keyvane.ini" in the current directory, the open
// dialog for the target, the main window built for it, and its loop. Returns the exit
// code: 0, or FatalExitCode after an error before the main window ran.
[[nodiscard]] int runStartup(StartupShell& shell, const ProfileReader& profiles);

} // namespace keyvane
