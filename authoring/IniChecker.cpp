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
    std::vector<CheckedEntry> entries;
    if (const auto count = checkCount(ini)) {
        checkEntryNumbers(ini, *count);
        entries = checkEntries(ini, *count);
        checkTakenRule(ini, *count);
        checkFileFilter(ini);
    }
    const BlockKeys block = checkBlockKeys(ini);
    if (target && block.usable) {
        checkAgainstTarget(ini, *target, block.block, entries);
    } else {
        checkAddresses(ini, entries);
    }
    return ini.takeFindings();
}

} // namespace keyvane::authoring
