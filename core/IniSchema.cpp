#include "core/IniSchema.h"

#include "core/HexText.h"
#include "core/IniLines.h"

#include <algorithm>

namespace keyvane {
namespace {

bool takesEntryNumber(const IniKey& key)
{
    return key.scope != IniKeyScope::File;
}

bool isDigits(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string entryKeyName(const IniKey& key, std::int32_t entry)
{
    return std::string(key.name) + std::to_string(entry);
}

std::optional<WrittenIniKey> writtenIniKey(std::string_view name)
{
    const std::string folded = foldIniName(name);
    for (const IniKey& key : IniKeys) {
        if (key.scope != IniKeyScope::Entry && folded == foldIniName(key.name)) {
            return WrittenIniKey{&key, {}};
        }
    }
    for (const IniKey& key : IniKeys) {
        const std::string prefix = foldIniName(key.name);
        if (takesEntryNumber(key) && folded.starts_with(prefix) && isDigits(name.substr(prefix.size()))) {
            return WrittenIniKey{&key, std::string(name.substr(prefix.size()))};
        }
    }
    return std::nullopt;
}

bool mayOverrideForAnEntry(std::string_view name)
{
    const std::string folded = foldIniName(name);
    return std::ranges::any_of(IniKeys, [&](const IniKey& key) {
        return key.scope == IniKeyScope::FileAndEntry && folded.size() > key.name.size() &&
               folded.starts_with(foldIniName(key.name));
    });
}

std::vector<IniKeyText> storageKeyTexts(const KeyStorage& storage)
{
    return {{&iniKey("Encoding"), std::string(nameOf(storage.encoding))},
            {&iniKey("Bytes"), std::to_string(storage.bytes)},
            {&iniKey("Unbound"), hexDigits(storage.unbound)},
            {&iniKey("Sides"), std::string(nameOf(storage.sides))}};
}

} // namespace keyvane
