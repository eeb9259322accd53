#include "authoring/FileBlocks.h"

#include "core/Errors.h"
#include "core/platform/Paths.h"

#include <algorithm>
#include <memory>
#include <span>

namespace keyvane::authoring {
namespace {

// The place in `buffer` that lies where `position` lies within its page.
char* samePlaceInPage(std::vector<char>& buffer, std::int64_t position)
{
    void* pageStart = buffer.data();
    std::size_t space = buffer.size();
    std::align(static_cast<std::size_t>(FileBlocks::PageSize), 1, pageStart, space);
    return static_cast<char*>(pageStart) + position % FileBlocks::PageSize;
}

} // namespace

FileBlocks::FileBlocks(FileSystem& files, const std::vector<std::string>& paths, std::size_t blockSize,
                       std::int64_t margin)
    : paths_(paths), blockSize_(static_cast<std::int64_t>(blockSize)), margin_(margin)
{
    for (const std::string& path : paths) {
        files_.push_back(files.openExclusive(path, FileMode::Read));
        sizes_.push_back(files_.back()->size());
        // One page more to reach a page's start, one for the window's place within it.
        buffers_.emplace_back(blockSize + 2 * static_cast<std::size_t>(margin + PageSize));
        windows_.push_back(buffers_.back().data());
    }
    commonSize_ = sizes_.empty() ? 0 : *std::ranges::min_element(sizes_);
}

bool FileBlocks::next()
{
    if (blockEnd_ >= commonSize_) {
        return false;
    }
    blockStart_ = blockEnd_;
    blockEnd_ = std::min(commonSize_, blockStart_ + blockSize_);
    windowStart_ = std::max<std::int64_t>(0, blockStart_ - margin_);
    windowEnd_ = std::min(commonSize_, blockEnd_ + margin_);
    const auto length = static_cast<std::size_t>(windowEnd_ - windowStart_);
    for (std::size_t i = 0; i < files_.size(); ++i) {
        windows_[i] = samePlaceInPage(buffers_[i], windowStart_);
        const std::size_t got = files_[i]->readAt(windowStart_, std::span(windows_[i], length));
        if (got != length) {
            throw FileIoError("\"" + shownFileName(paths_[i]) + "\" became shorter while it was read.");
        }
    }
    return true;
}

} // namespace keyvane::authoring
