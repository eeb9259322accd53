#include "authoring/checks/IniChecks.h"

#include "core/EntryName.h"
#include "core/EntryPlacement.h"
#include "core/FileRange.h"
#include "core/HexText.h"
#include "core/UsKeyNames.h"
#include "core/ValueWords.h"

#include <algorithm>
#include <map>

namespace keyvane::authoring {
namespace {

std::string entryNameOf(const CheckedEntry& entry)
{
    return entryName(static_cast<std::size_t>(entry.number), entry.label);
}

EntryAddress addressOf(const CheckedEntry& entry)
{
    return {static_cast<std::size_t>(entry.number), entry.label, entry.address, entry.storage.bytes};
}

// An entry that has its place in the file.
struct PlacedEntry {
    const CheckedEntry* entry = nullptr;
    EntryPlace place;
};

void checkOverlaps(CheckedIni& ini, std::vector<PlacedEntry> placed)
{
    std::ranges::stable_sort(placed, {}, [](const PlacedEntry& each) { return each.place.offset; });
    for (std::size_t i = 1; i < placed.size(); ++i) {
        const PlacedEntry& earlier = placed[i - 1];
        if (earlier.place.offset + earlier.place.bytes > placed[i].place.offset) {
            ini.add(placed[i].entry->line, entryNameOf(*placed[i].entry) + " overlaps " + entryNameOf(*earlier.entry) +
                                               " at " + offsetText(placed[i].place.offset));
        }
    }
}

} // namespace

void checkAddresses(CheckedIni& ini, const std::vector<CheckedEntry>& entries)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (const auto problem = addressProblem(addressOf(entries[i]), i)) {
            ini.add(entries[i].line, problem->text);
        }
    }
}

void checkAgainstTarget(CheckedIni& ini, const CheckTarget& target, const std::optional<KeyBlock>& block,
                        const std::vector<CheckedEntry>& entries)
{
    const auto file = target.files.openExclusive(target.path, FileMode::Read);
    std::vector<EntryAddress> addresses;
    std::ranges::transform(entries, std::back_inserter(addresses), addressOf);
    const Placement placement = placeEntries(addresses, block, *file, target.path);
    for (const PlacementProblem& problem : placement.problems) {
        if (problem.entry) {
            ini.add(entries[*problem.entry].line, problem.text);
        } else {
            ini.addAtKey(problem.key, problem.text);
        }
    }
    std::vector<PlacedEntry> placed;
    std::map<StoredKey, const CheckedEntry*> holders;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!placement.places[i]) {
            continue;
        }
        const CheckedEntry& entry = entries[i];
        const EntryPlace& place = *placement.places[i];
        placed.push_back({&entry, place});
        const std::uint32_t value = littleEndianValue(readWholeRange(*file, place.offset, place.bytes));
        switch (meaningOf(target.codec, value, entry.storage)) {
        case ValueMeaning::Unbound:
            continue;
        case ValueMeaning::Unknown:
            // Shown as an empty button, as a value that stands for no key.
            ini.add(entry.line, entryNameOf(entry) + " holds " + unknownValueWords(value, entry.storage) +
                                    ", which stands for no key in " + std::string(nameOf(entry.storage.encoding)) +
                                    " (a wrong offset?)");
            continue;
        case ValueMeaning::Key:
            break;
        }
        const auto [holder, isFirst] = holders.try_emplace(storedKeyOf(value, entry.storage), &entry);
        if (!isFirst) {
            const Key key = *target.codec.keyOf(value, entry.storage.encoding);
            ini.add(entry.line, entryNameOf(entry) + " holds the same key as " + entryNameOf(*holder->second) + ": " +
                                    usKeyName(key));
        }
    }
    checkOverlaps(ini, std::move(placed));
}

} // namespace keyvane::authoring
