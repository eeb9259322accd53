#include "authoring/checks/IniChecks.h"

#include "core/Errors.h"
#include "core/FileRange.h"
#include "core/HexText.h"
#include "core/UsKeyNames.h"
#include "core/platform/Paths.h"

#include <algorithm>
#include <limits>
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

// The places with their offsets in the file: in a moving block, counted from where the block
// lies in this file. Nothing when the block cannot be placed, which is said.
std::vector<EntryPlace> placedInFile(CheckedIni& ini, const std::optional<KeyBlock>& block, OpenFile& file,
                                     const std::string& path, const std::vector<EntryPlace>& places)
{
    if (!block) {
        return places;
    }
    std::int32_t start = 0;
    try {
        start = placeOf(*block, file, path).start;
    } catch (const ConfigurationError& error) {
        ini.addAtKey(error.key(), error.what());
        return {};
    }
    std::vector<EntryPlace> placed;
    for (const EntryPlace& place : places) {
        const auto offset = offsetInBlock(start, place.offset);
        if (!offset) {
            ini.add(place.line, entryText(place) + " at " + hexText(place.offset) +
                                    " in the block of entries that starts at " + hexText(start) +
                                    " passes the largest offset " + hexText(std::numeric_limits<std::int32_t>::max()));
            continue;
        }
        if (overlapsCount(*block, *offset, place.storage.bytes)) {
            ini.add(place.line, entryText(place) + " at " + hexText(*offset) + " shares bytes with the count at " +
                                    hexText(block->countAt) + " that places its block");
            continue;
        }
        placed.push_back(place);
        placed.back().offset = *offset;
    }
    return placed;
}

} // namespace

void checkAgainstTarget(CheckedIni& ini, const CheckTarget& target, const std::optional<KeyBlock>& block,
                        const std::vector<EntryPlace>& places)
{
    const auto file = target.files.openExclusive(target.path, FileMode::Read);
    const std::int64_t size = file->size();
    const std::string shown = shownFileName(target.path);
    const auto resolved = placedInFile(ini, block, *file, target.path, places);
    std::vector<const EntryPlace*> inside;
    std::map<StoredKey, const EntryPlace*> holders;
    for (const EntryPlace& place : resolved) {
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
        // A value that names no key shows as an empty button, as one that stands for none.
        if (target.codec.isUnknownValue(value, place.storage)) {
            ini.add(place.line, entryText(place) + " holds " + hexText(static_cast<std::int32_t>(value)) +
                                    ", which stands for no key in " + std::string(nameOf(place.storage.encoding)) +
                                    " (a wrong offset?)");
            continue;
        }
        const auto [holder, isFirst] = holders.try_emplace(storedKeyOf(value, place.storage), &place);
        if (!isFirst) {
            const Key key = *target.codec.keyOf(value, place.storage.encoding);
            ini.add(place.line, entryText(place) + " holds the same key as entry " +
                                    std::to_string(holder->second->number) + " (" + usKeyName(key) + ")");
        }
    }
    checkOverlaps(ini, std::move(inside));
}

} // namespace keyvane::authoring
