#include "authoring/checks/IniChecks.h"

namespace keyvane::authoring {

std::optional<std::int32_t> checkCount(CheckedIni& ini)
{
    const IniKey& countKey = iniKey("Count");
    const int line = ini.lineOf(countKey.name);
    if (line == 0) {
        ini.add(ini.settingsLine(), "\"Count\" is missing: it gives the number of entries");
        return std::nullopt;
    }
    const auto count = ini.configuration().usableCount();
    if (!count) {
        ini.add(line, "\"Count\" is \"" + ini.configuration().text(countKey) + "\": it must be a number from 1 to " +
                          std::to_string(MaxEntryCount));
    }
    return count;
}

} // namespace keyvane::authoring
