#include "core/UsKeyNames.h"

#include "core/IniLines.h"
#include "core/KeyTable.h"

#include <algorithm>

namespace keyvane {

std::string usKeyName(Key key)
{
    const KeyFacts* facts = factsOf(key);
    return facts != nullptr ? std::string(facts->usName) : std::string();
}

std::optional<Key> usKeyNamed(std::string_view name)
{
    if (name.empty()) {
        return std::nullopt;
    }
    // Without regard to the case of ASCII letters, as the names in Keyvane.ini.
    const std::string folded = foldIniName(name);
    const auto* found = std::ranges::find_if(
        KeyTable, [&folded](const KeyFacts& facts) { return foldIniName(facts.usName) == folded; });
    if (found == KeyTable.end()) {
        return std::nullopt;
    }
    return found->key;
}

bool isCharacterKey(Key key)
{
    const KeyFacts* facts = factsOf(key);
    return !key.extended && (facts == nullptr || facts->naming != KeyNaming::Own);
}

} // namespace keyvane
