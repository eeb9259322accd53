#pragma once

#include "core/Configuration.h"
#include "core/UserMessages.h"
#include "core/platform/ProfileReader.h"

#include <exception>
#include <optional>
#include <string>

namespace keyvane {

// A "Keyvane.ini" made in the window "Make a Keyvane.ini", and the game's file it is for.
struct MadeIni {
    std::string iniPath;
    std::string gameFile;
};

// How the program was asked to start.
struct StartupRequest {
    bool makeIni = false;                // the window "Make a Keyvane.ini" at once
    std::optional<std::string> gameFile; // with this game's file in it
};

// What a program does for the start-up sequence with its own windows.
class StartupShell {
  public:
    virtual ~StartupShell() = default;

    // A message box with an OK button, before any window of the program is shown.
    virtual void showMessage(const UserMessage& message) = 0;

    // The open-file dialog, titled and filtered as "Keyvane.ini" says (or to pick one): the
    // chosen name, or nothing after Cancel. A typed name that is no existing file is
    // returned as typed.
    [[nodiscard]] virtual std::optional<std::string> chooseTarget(const std::string& title,
                                                                  const std::string& filter) = 0;

    // Loads the table into the main window and lays it out. Throws what the load throws.
    virtual void buildMainWindow(const Configuration& configuration, const std::string& targetFileName) = 0;

    // The fatal-error box of an error that escaped before the main window ran.
    virtual void showFatalError(const std::exception& error) = 0;

    // Shows the main window and runs until it is closed; the program's exit code.
    [[nodiscard]] virtual int runMainWindow() = 0;

    // No "Keyvane.ini" where the program works: the question, answered (Decline when the
    // box is closed). A shell without the window that makes one asks nothing: the start
    // then says that it is not found, as it always did.
    [[nodiscard]] virtual MissingIniAnswer askAboutMissingIni(const MissingIniQuestion& /*question*/)
    {
        return MissingIniAnswer::Decline;
    }

    // The window "Make a Keyvane.ini", with the game's file in it when one is given; runs
    // until it closes. What it saved, or nothing when it closed without saving.
    [[nodiscard]] virtual std::optional<MadeIni> makeIni(const std::optional<std::string>& /*gameFile*/)
    {
        return std::nullopt;
    }
};

inline constexpr int FatalExitCode = 1;

// The program's run from its start: "Keyvane.ini" in the current directory, the open
// dialog for the target, the main window built for it, and its loop. Where there is no
// "Keyvane.ini", the user makes one or picks one, and the program works from its folder
// (on the game's file, for one made), or is told that it is not found and ends. Asked to
// make one, the program starts with the window that makes it. Returns the exit code: 0,
// or FatalExitCode after an error before the main window ran.
[[nodiscard]] int runStartup(StartupShell& shell, const ProfileReader& profiles, const StartupRequest& request = {});

// Whether a name chosen as a game's "Keyvane.ini" is one: a file there, named so in any
// case (as Windows names files), beside a file named exactly so.
[[nodiscard]] bool namesIniFile(const std::string& path);

} // namespace keyvane
