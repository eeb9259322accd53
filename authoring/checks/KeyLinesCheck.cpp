#include "authoring/checks/IniChecks.h"

#include "core/IniSchema.h"
#include "core/platform/ProfileReader.h"

#include <set>

namespace keyvane::authoring {
namespace {

// A name the table of keys has, or what is wrong with it.
void checkKeyName(CheckedIni& ini, const IniKeyLine& line)
{
    const auto known = writtenIniKey(line.name);
    if (!known) {
        const bool address = foldIniName(line.name).starts_with("address");
        ini.add(line.line, "Keyvane reads no key \"" + line.name + "\"" +
                               (address ? ": the key is spelled \"Adress\", with one d" : ""));
        return;
    }
    const std::string& digits = known->digits;
    if (digits.starts_with('0')) {
        const std::size_t significant = digits.find_first_not_of('0');
        ini.add(line.line,
                "\"" + line.name + "\": entry numbers have no leading zeros" +
                    (significant == std::string::npos
                         ? std::string()
                         : " (\"" + line.name.substr(0, known->key->name.size()) + digits.substr(significant) + "\")"));
    }
}

} // namespace

void checkKeyLines(CheckedIni& ini)
{
    const std::string settings = foldIniName(SettingsSection);
    std::set<std::string> seen;
    for (const IniKeyLine& line : ini.lines().keys) {
        if (line.section != settings || isComment(line)) {
            continue;
        }
        if (!line.firstSection) {
            ini.add(line.line, "\"" + line.name + "\" is in a second [Settings] section, which Keyvane ignores");
            continue;
        }
        if (!line.value) {
            if (!line.name.empty()) {
                ini.add(line.line, "the line has no \"=\", so Keyvane ignores it");
            }
            continue;
        }
        const std::string folded = foldIniName(line.name);
        if (!seen.insert(folded).second) {
            ini.add(line.line, "\"" + line.name + "\" is written again; only line " +
                                   std::to_string(ini.lineOf(folded)) + " counts");
        }
        if (line.value->size() > ProfileValueLimit) {
            ini.add(line.line, "the value of \"" + line.name + "\" is longer than " +
                                   std::to_string(ProfileValueLimit) + " characters; the rest is not read");
        }
        checkKeyName(ini, line);
    }
}

} // namespace keyvane::authoring
