#include "authoring/checks/IniChecks.h"

#include "core/IniSchema.h"

#include <charconv>

namespace keyvane::authoring {

void checkEntryNumbers(CheckedIni& ini, std::int32_t count)
{
    for (const auto& [folded, key] : ini.readKeys()) {
        const auto known = writtenIniKey(key.name);
        // Leading zeros are a finding of their own.
        if (!known || known->digits.empty() || known->digits.starts_with('0')) {
            continue;
        }
        std::int32_t number = 0;
        std::from_chars(known->digits.data(), known->digits.data() + known->digits.size(), number);
        if (number == 0) {
            ini.add(key.line, "\"" + key.name + "\": entries are numbered from 1, so it is never read");
        } else if (number > count) {
            ini.add(key.line, "\"" + key.name + "\" is beyond Count=" + std::to_string(count) +
                                  ": the entry is not shown (a forgotten Count?)");
        }
    }
}

} // namespace keyvane::authoring
