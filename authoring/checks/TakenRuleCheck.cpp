#include "authoring/checks/IniChecks.h"

#include "core/Errors.h"

namespace keyvane::authoring {

void checkTakenRule(CheckedIni& ini, std::int32_t count)
{
    const Configuration& configuration = ini.configuration();
    try {
        (void)configuration.takenKeyRule(count, configuration.fileStorageTexts());
    } catch (const ConfigurationError& error) {
        ini.addAtKey(error.key(), error.what());
    }
}

} // namespace keyvane::authoring
