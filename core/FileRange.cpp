#include "core/FileRange.h"

#include "core/Errors.h"
#include "core/HexText.h"

#include <algorithm>

namespace keyvane {

std::string readRange(OpenFile& file, std::int32_t start, int count)
{
    if (start < 0) {
        throw FileIoError("Cannot read at offset " + hexText(start) + ": it lies before the start of the file.");
    }
    std::string result(static_cast<std::size_t>(std::max(count, 0)), '\0');
    result.resize(file.readAt(start, result));
    return result;
}

} // namespace keyvane
