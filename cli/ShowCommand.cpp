#include "cli/Assignment.h"
#include "cli/Commands.h"
#include "core/HexText.h"
#include "core/UsKeyNames.h"

#include <ostream>

namespace keyvane::cli {
namespace {

constexpr CommandOption BindingSetOption{"--profile", "",
                                         "print the binding set instead: one LABEL=KEY line per entry, which\n"
                                         "`set TARGET --profile FILE` applies again."};
constexpr std::array Options{BindingSetOption};

ExitCode runShow(const CommandContext& context, const CommandArguments& arguments)
{
    const bool asBindingSet = arguments.has(BindingSetOption);
    const std::vector<std::string> targets = arguments.operands();
    refuseOptions(targets);
    if (targets.size() != 1) {
        throw UsageError("show takes one TARGET");
    }
    const BindingTable table = loadTable(context, targets.front());
    for (std::size_t i = 0; i < table.entryCount(); ++i) {
        const BindingEntry& entry = table.entries()[i];
        const auto key = table.keyOf(entry);
        if (asBindingSet) {
            context.io.out << (key ? "" : "; ") << bindingSetNameOf(table, i) << "=" << (key ? usKeyName(*key) : "")
                           << "\n";
        } else {
            context.io.out << i + 1 << "\t" << entry.label << "\t" << offsetText(entry.offset) << "\t"
                           << hexBytesText(littleEndianBytes(entry.value, entry.storage.bytes)) << "\t"
                           << table.keyNameOf(entry) << "\n";
        }
    }
    return ExitCode::Success;
}

} // namespace

constinit const Command ShowCommand{
    "show",
    "show [--profile] TARGET",
    "print the bindings of TARGET as the window shows them",
    "Prints one line per entry, its fields separated by tabs: number, label, offset, stored\n"
    "bytes (hexadecimal, lowest first) and key (empty for an entry with no key).\n",
    Options,
    runShow,
};

} // namespace keyvane::cli
