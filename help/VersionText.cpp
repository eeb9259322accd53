/*
 * Joins the given program name and the shared release constants into one text that ends in a
 * newline, so a caller need not add one.
 */
#include "help/VersionText.h"

#include "help/Release.h"

namespace keyvane::help {

std::string versionText(std::string_view programName)
{
    return std::string(programName) + " " + std::string(Version) + "\n" + std::string(CopyrightLine) + "\n" +
           "Released under the " + std::string(LicenceName) +
           " licence: anyone may use, copy, change and pass it on,\n"
           "keeping the copyright and licence notice with it. There is no warranty.\n";
}

} // namespace keyvane::help
