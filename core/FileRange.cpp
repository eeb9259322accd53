#include "core/FileRange.h"

#include "core/Errors.h"
#include "core/HexText.h"

#include <algorithm>

namespace keyvane {

std::string readRange(OpenFile& file, std::int32_t start, int count)
{
    if (start < 0) {
        throw FileIoError("Cannot read at offset " + offsetText(start) + ": it lies before the start of the file.");
    }
    std::string result(static_cast<std::size_t>(std::max(count, 0)), '\0');
    result.resize(file.readAt(start, result));
    return result;
}

std::string readWholeRange(OpenFile& file, std::int32_t start, int count)
{
    std::string result = readRange(file, start, count);
    if (result.size() != static_cast<std::size_t>(std::max(count, 0))) {
        throw FileIoError("Cannot read " + std::to_string(count) + " bytes at offset " + offsetText(start) +
                          ": the file ends before them.");
    }
    return result;
}

} // namespace keyvane
