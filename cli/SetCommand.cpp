#include "authoring/WholeFile.h"
#include "cli/Assignment.h"
#include "cli/Commands.h"
#include "core/EntryName.h"
#include "core/HexText.h"
#include "core/ValueWords.h"
#include "core/platform/Paths.h"

#include <algorithm>
#include <ostream>

namespace keyvane::cli {
namespace {

std::vector<Assignment> bindingSetFile(FileSystem& files, const std::string& path)
{
    return parseBindingSet(authoring::wholeFile(files, path));
}

// The key an entry is given: a stored value stands for the key it stores in the entry's
// encoding.
Key keyFor(const BindingTable& table, std::size_t index, const authoring::KeyArgument& argument)
{
    if (argument.key) {
        return *argument.key;
    }
    const BindingEntry& entry = table.entries()[index];
    const auto key = table.codec().keyOf(*argument.value, entry.storage.encoding);
    if (!key) {
        throw Refusal(argument.text + " stands for no key in " + std::string(nameOf(entry.storage.encoding)) +
                      ", the encoding of " + entryName(index + 1, entry.label) + "; nothing was written");
    }
    return *key;
}

constexpr CommandOption BindingSetOption{"--profile", "FILE",
                                         "take the LABEL=KEY lines of FILE (as `show --profile` prints them;\n"
                                         "blank lines and lines starting with ; or # are skipped)."};
constexpr CommandOption ForceOption{"--force", "",
                                    "write even where entries hold values that stand for no key, which\n"
                                    "often means that Keyvane.ini does not fit TARGET (a wrong offset)."};
constexpr std::array Options{BindingSetOption, ForceOption};

// The entries whose values stand for no key, with their places and values.
std::string unknownValuesText(const BindingTable& table)
{
    std::string text;
    for (const std::size_t i : table.entriesWithUnknownValues()) {
        const BindingEntry& entry = table.entries()[i];
        text += (text.empty() ? "" : ", ") + entryName(i + 1, entry.label) + " at " + offsetText(entry.offset) + ": " +
                unknownValueWords(entry.value, entry.storage);
    }
    return text;
}

ExitCode runSet(const CommandContext& context, const CommandArguments& arguments)
{
    const auto& items = arguments.items();
    const auto targetItem = std::ranges::find(items, nullptr, &CommandArguments::Item::option);
    if (targetItem == items.end()) {
        throw UsageError("set needs a TARGET");
    }
    const std::string& target = targetItem->text;
    std::vector<Assignment> assignments;
    for (auto item = items.begin(); item != items.end(); ++item) {
        if (item->is(BindingSetOption)) {
            const auto fromFile = bindingSetFile(context.files, item->text);
            assignments.insert(assignments.end(), fromFile.begin(), fromFile.end());
        } else if (item->option == nullptr && item != targetItem) {
            assignments.push_back(parseAssignment(item->text));
        }
    }
    if (assignments.empty()) {
        throw UsageError("set needs LABEL=KEY or --profile FILE");
    }

    BindingTable table = loadTable(context, target);
    const std::vector<BindingEntry> before(table.entries().begin(), table.entries().end());
    for (const Assignment& assignment : assignments) {
        const std::size_t index = entryNamed(table, assignment.entry);
        if (const auto message = table.assign(index, keyFor(table, index, assignment.key))) {
            throw Refusal(message->text + " Nothing was written.");
        }
    }

    if (arguments.has(ForceOption)) {
        table.acceptUnknownValues();
    } else if (const std::string unknown = unknownValuesText(table); !unknown.empty()) {
        context.io.err << "keyvane-cli: nothing was written: these entries hold values that stand for no key, so "
                       << shownFileName(context.iniPath) << " probably does not fit " << shownFileName(target)
                       << " (a wrong offset?): " << unknown << "; --force writes anyway\n";
        return ExitCode::Problems;
    }

    // Read, applied and written in one run: the file is held while it is read and while it
    // is written, and whatever another program saved in between is found by comparing the
    // entries' bytes again under the write's lock. With no one to ask, nothing is written then.
    const WriteResult result = table.save();
    if (result.outcome == WriteOutcome::Kept) {
        context.io.err << "keyvane-cli: nothing was written: another program changed " << shownFileName(target)
                       << " while keyvane-cli was reading and writing it; run the command again.\n";
        return ExitCode::Problems;
    }
    if (result.outcome == WriteOutcome::Refused) {
        std::string lost;
        for (std::size_t i = 0; i < table.entryCount(); ++i) {
            if (table.entries()[i].state == EntryState::LostKey) {
                lost += (lost.empty() ? "" : ", ") + entryName(i + 1, table.entries()[i].label);
            }
        }
        context.io.err << "keyvane-cli: nothing was written: these entries would be left without a key: " << lost
                       << "\n";
        return ExitCode::Problems;
    }
    for (std::size_t i = 0; i < table.entryCount(); ++i) {
        const BindingEntry& entry = table.entries()[i];
        if (entry.value != before[i].value) {
            context.io.out << entry.label << ": " << valueWords(table.codec(), before[i].value, entry.storage) << " -> "
                           << valueWords(table.codec(), entry.value, entry.storage) << "\n";
        }
    }
    context.io.out << "Written: " << shownFileName(target) << "\n";
    return ExitCode::Success;
}

} // namespace

constinit const Command SetCommand{
    "set",
    "set TARGET LABEL=KEY... | set TARGET --profile FILE",
    "give entries new keys and write TARGET, all or nothing",
    "Applies each LABEL=KEY in turn as the window applies a key press: a key given to one\n"
    "entry is taken from any other entry that held it (or, with Taken=Unbind, leaves it\n"
    "unbound). Nothing is written while an entry is left without a key (they are named), nor\n"
    "when a key cannot be stored for an entry, nor, unless --force is given, while entries\n"
    "hold values that stand for no key (they are named).\n"
    "LABEL is an entry's label (any case) or its number; KEY a key's name on a US\n"
    "keyboard (any case: W, Space, \"Right Ctrl\", Num 8, F1) or a stored value ($1F, 0x1F).\n",
    Options,
    runSet,
};

} // namespace keyvane::cli
