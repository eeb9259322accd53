#include "core/Startup.h"

#include "core/platform/Paths.h"

#include <algorithm>

namespace keyvane {
namespace {

// Where the program works once "Keyvane.ini" is found: the game's file, where it is known.
using KnownTarget = std::optional<std::string>;

// Works from the folder of a "Keyvane.ini" made in the window, on its game's file.
std::optional<KnownTarget> workFrom(const MadeIni& made)
{
    // Full before the folder changes, which a relative name would no longer reach from.
    std::string target = fullPathOf(made.gameFile);
    if (!enterFolderOf(made.iniPath)) {
        return std::nullopt;
    }
    return KnownTarget(std::move(target));
}

// No "Keyvane.ini" here: the user makes one or picks one, and the program works from its
// folder. Nothing when there is none after all: the user is told so.
std::optional<KnownTarget> offerIni(StartupShell& shell)
{
    std::optional<KnownTarget> found;
    switch (shell.askAboutMissingIni(missingIniQuestion())) {
    case MissingIniAnswer::Make:
        if (const auto made = shell.makeIni(std::nullopt)) {
            found = workFrom(*made);
        }
        break;
    case MissingIniAnswer::Pick:
        if (const auto chosen = shell.chooseTarget(std::string(PickIniTitle), std::string(PickIniFilter));
            chosen && namesIniFile(*chosen) && enterFolderOf(*chosen)) {
            found = KnownTarget();
        }
        break;
    case MissingIniAnswer::Decline:
        break;
    }
    if (!found) {
        shell.showMessage(iniFileNotFoundMessage());
    }
    return found;
}

// Where the program works from, after the questions of a start without "Keyvane.ini";
// nothing when the program ends instead.
std::optional<KnownTarget> findIni(StartupShell& shell, const StartupRequest& request)
{
    if (request.makeIni) {
        // Closed without saving: the program ends quietly, as after Cancel in the open dialog.
        const auto made = shell.makeIni(request.gameFile);
        return made ? workFrom(*made) : std::nullopt;
    }
    if (!isExistingFile(std::string(IniFileName))) {
        return offerIni(shell);
    }
    return KnownTarget();
}

bool sameLetters(char a, char b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(a) == lower(b);
}

} // namespace

bool namesIniFile(const std::string& path)
{
    const std::string sibling = siblingPath(path, IniFileName);
    const std::string_view name = std::string_view(path).substr(sibling.size() - IniFileName.size());
    return std::ranges::equal(name, IniFileName, sameLetters) && isExistingFile(path) && isExistingFile(sibling);
}

int runStartup(StartupShell& shell, const ProfileReader& profiles, const StartupRequest& request)
{
    try {
        const std::optional<KnownTarget> known = findIni(shell, request);
        if (!known) {
            return 0;
        }
        // Expanded before the dialog runs, so that a change of folder in it moves nothing.
        const Configuration configuration(profiles, expandIniFilePath());
        const std::optional<std::string> target =
            *known ? *known : shell.chooseTarget(configuration.openName(), configuration.filterName());
        // Cancel, or a typed name of no existing file: the program ends without a word.
        if (!target || !isExistingFile(*target)) {
            return 0;
        }
        shell.buildMainWindow(configuration, *target);
    } catch (const std::exception& error) {
        shell.showFatalError(error);
        return FatalExitCode;
    }
    return shell.runMainWindow();
}

} // namespace keyvane
