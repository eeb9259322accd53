#include "authoring/checks/CheckedIni.h"

#include "core/IniSchema.h"

#include <algorithm>

namespace keyvane::authoring {

CheckedIni::CheckedIni(std::string_view iniBytes, const Configuration& configuration)
    : lines_(IniLines::scan(iniBytes)), configuration_(configuration)
{
    const std::string settings = foldIniName(SettingsSection);
    for (const IniSectionLine& section : lines_.sections) {
        if (section.name == settings && settingsLine_ == 0) {
            settingsLine_ = section.line;
        }
    }
    for (const IniKeyLine& key : lines_.keys) {
        if (key.section == settings && key.firstSection && key.value && !isComment(key)) {
            readKeys_.try_emplace(foldIniName(key.name), ReadKey{key.name, key.line});
        }
    }
}

int CheckedIni::lineOf(std::string_view key) const
{
    const auto found = readKeys_.find(foldIniName(key));
    return found == readKeys_.end() ? 0 : found->second.line;
}

void CheckedIni::add(int line, std::string message)
{
    findings_.push_back({line, std::move(message)});
}

void CheckedIni::addAtKey(std::string_view key, std::string message)
{
    int line = lineOf(key);
    if (line == 0) {
        line = lineOf(iniKey("Count").name);
    }
    add(line == 0 ? settingsLine_ : line, std::move(message));
}

std::vector<Finding> CheckedIni::takeFindings()
{
    std::ranges::stable_sort(findings_, {}, &Finding::line);
    return std::move(findings_);
}

bool isComment(const IniKeyLine& line)
{
    return line.name.starts_with(';') || line.name.starts_with('#');
}

} // namespace keyvane::authoring
