#include "core/BinFileModule.h"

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
    // Read straight into the result: a load reads one byte at a time, and a 20000-byte
    // buffer cleared for each of them cost more than the read itself.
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

void writeBytes(OpenFile& file, std::string_view data, std::int32_t offset)
{
    if (data.empty()) {
        return;
    }
    const std::int64_t size = file.size();
    if (offset < 0 || offset + static_cast<std::int64_t>(data.size()) > size) {
        throw FileIoError("Cannot write at offset " + hexText(offset) + ": the file is only " + std::to_string(size) +
                          " bytes long, and Keyvane never changes a file's size.");
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
        file.writeAt(offset + static_cast<std::int64_t>(i), data.substr(i, 1));
    }
}

std::string ReadBinFile(FileSystem& files, const std::string& fileName, std::int32_t start, std::int32_t count)
{
    const auto file = files.openExclusive(fileName, FileMode::Read);
    return readRange(*file, start, count);
}

void WriteBinFile(FileSystem& files, const std::string& fileName, std::string_view data, std::int32_t offset)
{
    const auto file = files.openExclusive(fileName, FileMode::Write);
    writeBytes(*file, data, offset);
}

} // namespace keyvane
