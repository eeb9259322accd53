#include "authoring/maker/FileStamp.h"

#include "authoring/FileNames.h"

#include <system_error>

namespace keyvane::authoring {

FileStamp stampOf(const std::string& path)
{
    // A file the game is replacing may be missing for a moment: that is a stamp too.
    std::error_code error;
    const auto file = pathOf(path);
    FileStamp stamp;
    stamp.size = std::filesystem::file_size(file, error);
    if (error) {
        return {};
    }
    stamp.written = std::filesystem::last_write_time(file, error);
    if (error) {
        return {};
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
