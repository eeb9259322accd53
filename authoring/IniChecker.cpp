#include "authoring/IniChecker.h"

#include "authoring/checks/IniChecks.h"

namespace keyvane::authoring {

std::vector<Finding> checkIni(std::string_view iniBytes, const Configuration& configuration,
                              const std::optional<CheckTarget>& target)
{
    CheckedIni ini(iniBytes, configuration);
    if (!checkSettingsSection(ini)) {
        return ini.takeFindings();
    }
    checkKeyLines(ini);
    std::vector<EntryPlace> places;
    if (const auto count = checkCount(ini)) {
        checkEntryNumbers(ini, *count);
        places = checkEntries(ini, *count);
        checkFileFilter(ini);
    }
    if (target) {
        checkAgainstTarget(ini, *target, places);
    }
    return ini.takeFindings();
}

} // namespace keyvane::authoring
