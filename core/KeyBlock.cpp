#include "core/KeyBlock.h"

#include "core/FileRange.h"
#include "core/HexText.h"
#include "core/IniSchema.h"
#include "core/KeyStorage.h"
#include "core/platform/Paths.h"

#include <limits>
#include <string>

namespace keyvane {
namespace {

constexpr std::int64_t LargestOffset = std::numeric_limits<std::int32_t>::max();

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

std::string fileText(std::string_view fileName, std::int64_t size)
{
    return quoted(shownFileName(std::string(fileName))) + " (" + std::to_string(size) + " bytes)";
}

// How the start was reached, for a modder to check each part against a hex editor.
std::string startSum(const KeyBlock& block, std::uint32_t count)
{
    return quoted(iniKey("BlockStart").name) + " " + offsetText(block.start) + " plus the count " +
           std::to_string(count) + " at " + offsetText(block.countAt) + " (\"" +
           std::string(iniKey("BlockCountAt").name) + "\") times " + quoted(iniKey("BlockRecordSize").name) + " " +
           offsetText(block.recordSize);
}

} // namespace

std::variant<BlockPlace, BlockProblem> placeOf(const KeyBlock& block, OpenFile& file, std::string_view fileName)
{
    const std::int64_t size = file.size();
    if (std::int64_t{block.countAt} + block.countBytes > size) {
        const std::string name(iniKey("BlockCountAt").name);
        return BlockProblem{quoted(name) + " is " + offsetText(block.countAt) + ", so the block's count (" +
                                std::to_string(block.countBytes) + (block.countBytes == 1 ? " byte" : " bytes") +
                                ") lies outside " + fileText(fileName, size) + ".",
                            name};
    }
    const std::uint32_t count = littleEndianValue(readRange(file, block.countAt, block.countBytes));
    const std::uint64_t start =
        static_cast<std::uint64_t>(block.start) + std::uint64_t{count} * static_cast<std::uint64_t>(block.recordSize);
    const std::string name(iniKey("BlockStart").name);
    if (start > static_cast<std::uint64_t>(LargestOffset)) {
        return BlockProblem{"The block of entries would start at " + offsetText(static_cast<std::int64_t>(start)) +
                                " (" + startSum(block, count) + "), past the largest offset " +
                                offsetText(LargestOffset) + ".",
                            name};
    }
    if (static_cast<std::int64_t>(start) >= size) {
        return BlockProblem{"The block of entries would start at " + offsetText(static_cast<std::int64_t>(start)) +
                                " (" + startSum(block, count) + "), which lies outside " + fileText(fileName, size) +
                                ".",
                            name};
    }
    return BlockPlace{count, static_cast<std::int32_t>(start)};
}

bool overlapsCount(const KeyBlock& block, std::int32_t offset, int bytes) noexcept
{
    return std::int64_t{offset} < std::int64_t{block.countAt} + block.countBytes &&
           std::int64_t{block.countAt} < std::int64_t{offset} + bytes;
}

std::optional<std::int32_t> offsetInBlock(std::int32_t start, std::int32_t address) noexcept
{
    const std::int64_t offset = std::int64_t{start} + address;
    if (offset > LargestOffset) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(offset);
}

} // namespace keyvane
