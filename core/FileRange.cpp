#include "core/FileRange.h"

#include "core/Errors.h"
#include "core/HexText.h"

#include <algorithm>

namespace keyvane {

std::string readRange(OpenFile& file, std::int32_t start, std::int32_t count)
{
    if (start < 0) {
        throw FileIoError("Cannot read at offset " + hexText(start) + ": it lies before the start of the file.");
    }
    std::int64_t position = start;
    const std::int64_t stop = count == -1 ? file.size() : position + std::max(count, 0);
    // Straight into the result, with no chunk-sized buffer to clear: a load reads one
    // byte at a time.
    std::string result;
    while (position < stop) {
        const auto chunk = static_cast<std::size_t>(std::min<std::int64_t>(ReadChunkSize, stop - position));
        const std::size_t had = result.size();
        result.resize(had + chunk);
        const std::size_t got = file.readAt(position, std::span(result.data() + had, chunk));
        result.resize(had + got);
        if (got < chunk) {
            break; // the end of the file
        }
        position += static_cast<std::int64_t>(chunk);
    }
    return result;
}

} // namespace keyvane
