#include "cli/Assignment.h"
#include "cli/Commands.h"
#include "core/HexText.h"
#include "core/UsKeyNames.h"

#include <ostream>

namespace keyvane::cli {
ExitCode runShow(const CommandContext& context, const std::vector<std::string>& arguments)
{
    bool profile = false;
    std::vector<std::string> targets;
    for (const std::string& argument : arguments) {
        if (argument == "--profile") {
            profile = true;
        } else if (argument.starts_with("-") && argument.size() > 1) {
            throw UsageError("unknown option " + argument);
        } else {
            targets.push_back(argument);
        }
    }
    if (targets.size() != 1) {
        throw UsageError("show takes one TARGET");
    }
    const BindingTable table = loadTable(context, targets.front());
    for (std::size_t i = 0; i < table.entryCount(); ++i) {
        const BindingEntry& entry = table.entries()[i];
        const auto key = table.keyOf(entry);
        if (profile) {
            context.io.out << (key ? "" : "; ") << profileNameOf(table, i) << "=" << (key ? usKeyName(*key) : "")
                           << "\n";
        } else {
            context.io.out << i + 1 << "\t" << entry.label << "\t" << hexText(entry.offset) << "\t"
                           << hexBytesText(littleEndianBytes(entry.value, entry.storage.bytes)) << "\t"
                           << table.keyNameOf(entry) << "\n";
        }
    }
    return ExitCode::Success;
}

} // namespace keyvane::cli
