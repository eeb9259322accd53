#include "authoring/checks/IniChecks.h"

namespace keyvane::authoring {

bool checkSettingsSection(CheckedIni& ini)
{
    if (ini.settingsLine() == 0) {
        ini.add(1, "there is no [Settings] section: Keyvane reads every key from it");
        return false;
    }
    return true;
}

} // namespace keyvane::authoring
