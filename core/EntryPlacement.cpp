#include "core/EntryPlacement.h"

#include "core/EntryName.h"
#include "core/HexText.h"
#include "core/IniSchema.h"
#include "core/platform/Paths.h"

#include <limits>
#include <variant>

namespace keyvane {
namespace {

std::string largestOffsetText()
{
    return offsetText(std::numeric_limits<std::int32_t>::max());
}

// "Entry 2 ("Jump") has the offset $0000001F", where every entry's problem starts.
std::string entryAt(const EntryAddress& entry, std::int64_t offset)
{
    return entryNameAtStart(entry.number, entry.label) + " has the offset " + offsetText(offset);
}

PlacementProblem entryProblem(PlacementFault fault, std::size_t index, std::string text)
{
    return {fault, index, {}, std::move(text)};
}

PlacementProblem outsideFile(const EntryAddress& entry, std::size_t index, std::int32_t offset, std::int64_t size,
                             std::string_view fileName)
{
    const std::string where = entry.bytes == 1 ? ", which lies outside \""
                                               : ", so its " + std::to_string(entry.bytes) + " bytes end outside \"";
    return entryProblem(PlacementFault::OutsideFile, index,
                        entryAt(entry, offset) + where + shownFileName(std::string(fileName)) + "\" (" +
                            std::to_string(size) + " bytes).");
}

// The entry's offset in the file, or what keeps it from one.
std::variant<std::int32_t, PlacementProblem> offsetOf(const EntryAddress& entry, std::size_t index,
                                                      const std::optional<KeyBlock>& block, const BlockPlace& place)
{
    if (auto problem = addressProblem(entry, index)) {
        return std::move(*problem);
    }
    if (!block) {
        return entry.address;
    }
    const auto offset = offsetInBlock(place.start, entry.address);
    if (!offset) {
        return entryProblem(PlacementFault::PastLargestOffset, index,
                            entryAt(entry, entry.address) + " in the block of entries that starts at " +
                                offsetText(place.start) + ", which passes the largest offset " + largestOffsetText() +
                                ".");
    }
    if (overlapsCount(*block, *offset, entry.bytes)) {
        return entryProblem(PlacementFault::OnBlockCount, index,
                            entryAt(entry, *offset) + ", where it shares bytes with the count at " +
                                offsetText(block->countAt) + " (\"" + std::string(iniKey("BlockCountAt").name) +
                                "\") that places its block: writing it would move the block.");
    }
    return *offset;
}

} // namespace

std::optional<PlacementProblem> addressProblem(const EntryAddress& entry, std::size_t index)
{
    if (entry.address >= 0) {
        return std::nullopt;
    }
    // Saying that such an offset lies outside a file of more than 2 GiB would only puzzle.
    return entryProblem(PlacementFault::NegativeOffset, index,
                        entryAt(entry, entry.address) +
                            ", which is negative: eight digits from 80000000 on read as negative numbers, so the "
                            "largest offset is " +
                            largestOffsetText() + ".");
}

Placement placeEntries(std::span<const EntryAddress> entries, const std::optional<KeyBlock>& block, OpenFile& file,
                       std::string_view fileName)
{
    Placement placement;
    placement.places.resize(entries.size());
    if (block) {
        auto place = placeOf(*block, file, fileName);
        if (auto* problem = std::get_if<BlockProblem>(&place)) {
            placement.problems.push_back(
                {PlacementFault::BlockUnplaced, std::nullopt, std::move(problem->key), std::move(problem->text)});
            return placement;
        }
        placement.block = std::get<BlockPlace>(place);
    }
    const std::int64_t size = file.size();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const EntryAddress& entry = entries[i];
        auto offset = offsetOf(entry, i, block, placement.block.value_or(BlockPlace{}));
        if (auto* problem = std::get_if<PlacementProblem>(&offset)) {
            placement.problems.push_back(std::move(*problem));
        } else if (const std::int32_t at = std::get<std::int32_t>(offset); std::int64_t{at} + entry.bytes > size) {
            placement.problems.push_back(outsideFile(entry, i, at, size, fileName));
        } else {
            placement.places[i] = EntryPlace{at, entry.bytes};
        }
    }
    return placement;
}

} // namespace keyvane
