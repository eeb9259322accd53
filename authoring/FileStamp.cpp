#include "authoring/FileStamp.h"

#include "authoring/FileNames.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>

namespace keyvane::authoring {
namespace {

// Read on every poll, a few times a second: a settings file is far smaller.
constexpr std::uintmax_t HashedFileSize = 1U << 20;

} // namespace

FileStamp stampOf(const std::string& path)
{
    // A file the game is replacing may be missing for a moment: that is a stamp too.
    std::error_code error;
    const auto name = pathOf(path);
    FileStamp stamp;
    stamp.size = std::filesystem::file_size(name, error);
    if (error) {
        return {};
    }
    stamp.written = std::filesystem::last_write_time(name, error);
    if (error) {
        return {};
    }
    if (stamp.size <= HashedFileSize) {
        std::ifstream file(pathOf(path), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        if (!file.eof() && file.fail()) {
            return {};
        }
        stamp.contentHash = std::hash<std::string>{}(bytes);
    }
    stamp.exists = true;
    return stamp;
}

void ChangeWatch::compared(const FileStamp& stamp)
{
    compared_ = stamp;
    lastPoll_.reset();
}

bool ChangeWatch::settledChange(const FileStamp& now)
{
    const bool settled = lastPoll_ == now;
    lastPoll_ = now;
    return settled && now.exists && now != compared_;
}

} // namespace keyvane::authoring
