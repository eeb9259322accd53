#include "core/Startup.h"

#include "core/platform/Paths.h"

namespace keyvane {

int runStartup(StartupShell& shell, const ProfileReader& profiles)
{
    if (!isExistingFile(std::string(IniFileName))) {
        shell.showMessage(iniFileNotFoundMessage());
        return 0;
    }
    try {
        // Expanded before the dialog runs, so that a change of folder in it moves nothing.
        const Configuration configuration(profiles, expandIniFilePath());
        const std::optional<std::string> target =
            shell.chooseTarget(configuration.openName(), configuration.filterName());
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
