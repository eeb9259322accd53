#include "authoring/checks/IniChecks.h"

#include "core/FileFilter.h"

namespace keyvane::authoring {

void checkFileFilter(CheckedIni& ini)
{
    const int line = ini.lineOf(iniKey("FilterName").name);
    const std::string filter = ini.configuration().filterName();
    if (line != 0 && !isWrittenInPairs(filter)) {
        ini.add(line, "\"FilterName\" is \"" + filter +
                          "\": it must be pairs of a description and a pattern, separated by |, such as "
                          "Controls (*.dat)|*.dat");
    }
}

} // namespace keyvane::authoring
