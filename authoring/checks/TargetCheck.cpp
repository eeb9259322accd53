#include "authoring/checks/IniChecks.h"

#include "core/FileRange.h"
#include "core/HexText.h"
#include "core/UsKeyNames.h"
#include "core/platform/Paths.h"

#include <algorithm>
#include <map>

namespace keyvane::authoring {
namespace {

std::string entryText(const EntryPlace& place)
{
    return "entry " + std::to_string(place.number) + " (\"" + place.label + "\")";
}

void checkOverlaps(CheckedIni& ini, std::vector<const EntryPlace*> inside)
{
    std::ranges::stable_sort(inside, {}, &EntryPlace::offset);
    for (std::size_t i = 1; i < inside.size(); ++i) {
        const EntryPlace& earlier = *inside[i - 1];
        if (earlier.offset + earlier.storage.bytes > inside[i]->offset) {
            ini.add(inside[i]->line, "entry " + std::to_string(inside[i]->number) + " overlaps entry " +
                                         std::to_string(earlier.number) + " at " + hexText(inside[i]->offset));
        }
    }
}

} // namespace

void checkAgainstTarget(CheckedIni& ini, const CheckTarget& target, const std::vector<EntryPlace>& places)
{
    const auto file = target.files.openExclusive(target.path, FileMode::Read);
    const std::int64_t size = file->size();
    const std::string shown = shownFileName(target.path);
    std::vector<const EntryPlace*> inside;
    std::map<StoredKey, const EntryPlace*> holders;
    for (const EntryPlace& place : places) {
        if (std::int64_t{place.offset} + place.storage.bytes > size) {
            ini.add(place.line, entryText(place) + " at " + hexText(place.offset) + " lies outside \"" + shown +
                                    "\" (" + std::to_string(size) + " bytes)");
            continue;
        }
        inside.push_back(&place);
        const std::uint32_t value = littleEndianValue(readRange(*file, place.offset, place.storage.bytes));
        if (value == place.storage.unbound) {
            continue;
        }
        const auto key = target.codec.keyOf(value, place.storage.encoding);
        // A value that names no key shows as an empty button, as one that stands for none.
        if (!key || usKeyName(*key).empty()) {
            ini.add(place.line, entryText(place) + " holds " + hexText(static_cast<std::int32_t>(value)) +
                                    ", which stands for no key in " + std::string(nameOf(place.storage.encoding)) +
                                    " (a wrong offset?)");
            continue;
        }
        const auto [holder, isFirst] = holders.try_emplace(storedKeyOf(value, place.storage), &place);
        if (!isFirst) {
            ini.add(place.line, entryText(place) + " holds the same key as entry " +
                                    std::to_string(holder->second->number) + " (" + usKeyName(*key) + ")");
        }
    }
    checkOverlaps(ini, std::move(inside));
}

} // namespace keyvane::authoring
