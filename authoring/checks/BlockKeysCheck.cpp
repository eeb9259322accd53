#include "authoring/checks/IniChecks.h"

#include "core/Errors.h"

namespace keyvane::authoring {

BlockKeys checkBlockKeys(CheckedIni& ini)
{
    try {
        return {true, ini.configuration().keyBlock()};
    } catch (const ConfigurationError& error) {
        ini.addAtKey(error.key(), error.what());
        return {false, std::nullopt};
    }
}

} // namespace keyvane::authoring
