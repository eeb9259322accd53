#include "authoring/checks/IniChecks.h"

#include "core/Errors.h"
#include "core/IniSchema.h"

#include <set>
#include <utility>

namespace keyvane::authoring {
namespace {

// The line of "Count", where what an entry lacks is reported.
int countLine(const CheckedIni& ini)
{
    return ini.lineOf(iniKey("Count").name);
}

// Reports a key the entry lacks, and what the programs read instead.
void reportMissing(CheckedIni& ini, const IniKey& key, std::int32_t number, std::int32_t count,
                   const std::string& instead)
{
    ini.add(countLine(ini), "entry " + std::to_string(number) + " of Count=" + std::to_string(count) + " has no \"" +
                                entryKeyName(key, number) + "\": " + instead);
}

// The entry's address as the programs read it; nothing, said so, for one they cannot read.
std::optional<std::int32_t> addressOf(CheckedIni& ini, std::int32_t number, int line)
{
    const IniKey& adress = iniKey("Adress");
    const std::string name = entryKeyName(adress, number);
    try {
        return ini.configuration().address(number);
    } catch (const ConversionError&) {
        ini.add(line, "\"" + name + "\" is \"" + ini.configuration().entryText(adress, number) +
                          "\": an address is bare hexadecimal digits (no 0x, no $, no blanks), at most eight of them");
    }
    return std::nullopt;
}

} // namespace

std::vector<CheckedEntry> checkEntries(CheckedIni& ini, std::int32_t count)
{
    const Configuration& configuration = ini.configuration();
    const StorageTexts storageTexts = configuration.fileStorageTexts();
    const IniKey& label = iniKey("Lbl");
    const IniKey& adress = iniKey("Adress");
    // A storage key the file gives every entry is at fault once, not once per entry.
    std::set<std::pair<std::string, std::string>> storageErrors;
    std::vector<CheckedEntry> entries;
    for (std::int32_t number = 1; number <= count; ++number) {
        if (ini.lineOf(entryKeyName(label, number)) == 0) {
            reportMissing(ini, label, number, count, "it is shown as \"" + std::string(*label.fallback) + "\"");
        }
        CheckedEntry entry{number, configuration.label(number), 0, {}, ini.lineOf(entryKeyName(adress, number))};
        if (entry.line == 0) {
            reportMissing(ini, adress, number, count, "it would be read at offset " + std::string(*adress.fallback));
            entry.line = countLine(ini);
        }
        const auto address = addressOf(ini, number, entry.line);
        bool usable = address.has_value();
        try {
            entry.storage = configuration.keyStorage(number, storageTexts);
        } catch (const ConfigurationError& error) {
            if (storageErrors.insert({error.key(), error.what()}).second) {
                ini.addAtKey(error.key(), error.what());
            }
            usable = false;
        }
        if (usable) {
            entry.address = *address;
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

} // namespace keyvane::authoring
