#include "core/Configuration.h"

#include "core/Errors.h"
#include "core/IntegerText.h"

namespace keyvane {

Configuration::Configuration(const ProfileReader& reader, std::string iniFilePath)
    : iniFilePath_(std::move(iniFilePath)), file_(reader.open(iniFilePath_))
{
}

std::string Configuration::text(std::string_view key, std::string_view fallback) const
{
    return file_->readString(SettingsSection, key, fallback);
}

std::string Configuration::label(std::int32_t entry) const
{
    return text("Lbl" + std::to_string(entry), "Noname");
}

std::int32_t Configuration::count() const
{
    std::string value = text("Count", "");
    // "0x0A" is taken as "$0A"; the conversion itself knows "0x" only after a sign.
    if (value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X')) {
        value.replace(0, 2, "$");
    }
    return tryParseInteger(value).value_or(-1);
}

std::int32_t Configuration::entryCount() const
{
    const std::int32_t entries = count();
    if (entries < 1 || entries > MaxEntryCount) {
        const std::string written = text("Count", "");
        throw ConfigurationError("\"Count\" in section [Settings] of \"" + shownFileName(iniFilePath_) +
                                 "\" must be a number of bindings from 1 to " + std::to_string(MaxEntryCount) +
                                 (written.empty() ? "; it is missing or empty." : "; it is \"" + written + "\"."));
    }
    return entries;
}

std::int32_t Configuration::address(std::int32_t entry) const
{
    return parseInteger("$" + text("Adress" + std::to_string(entry), "0"));
}

std::string expandIniFilePath()
{
    return fullPathOf(std::string(IniFileName));
}

} // namespace keyvane
