#pragma once

#include "core/platform/FileSystem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace keyvane::authoring {

// Several files read in step, one block at a time, as far as the shortest goes: memory
// stays the same whatever their size. Each block comes with a few bytes of the blocks
// around it (its margin), so that a value or a table that straddles two blocks is seen whole.
// Each window's bytes lie at the same place within a page of memory as within a page of the
// file: some processors copy a cached file page several times slower into memory that lies
// otherwise, and the system copies every byte read.
class FileBlocks {
  public:
    // A margin that shows every value of up to 4 bytes whole.
    static constexpr std::int64_t ValueMargin = 3;
    // The size of a page of memory and of the system's file cache.
    static constexpr std::int64_t PageSize = 4096;

    FileBlocks(FileSystem& files, const std::vector<std::string>& paths, std::size_t blockSize,
               std::int64_t margin = ValueMargin);

    [[nodiscard]] const std::vector<std::int64_t>& sizes() const noexcept { return sizes_; }
    // How far every file goes.
    [[nodiscard]] std::int64_t commonSize() const noexcept { return commonSize_; }

    // Reads the next block of every file; false after the last.
    bool next();

    [[nodiscard]] std::int64_t blockStart() const noexcept { return blockStart_; }
    [[nodiscard]] std::int64_t blockEnd() const noexcept { return blockEnd_; }
    // The first and one past the last position whose bytes are at hand.
    [[nodiscard]] std::int64_t windowStart() const noexcept { return windowStart_; }
    [[nodiscard]] std::int64_t windowEnd() const noexcept { return windowEnd_; }
    // File `file`'s byte at `position`, which lies in the window.
    [[nodiscard]] unsigned char at(std::size_t file, std::int64_t position) const noexcept
    {
        return static_cast<unsigned char>(windows_[file][position - windowStart_]);
    }
    // File `file`'s bytes from `position` on, to the window's end.
    [[nodiscard]] const char* from(std::size_t file, std::int64_t position) const noexcept
    {
        return windows_[file] + (position - windowStart_);
    }

  private:
    std::vector<std::unique_ptr<OpenFile>> files_;
    std::vector<std::string> paths_;
    std::vector<std::int64_t> sizes_;
    std::vector<std::vector<char>> buffers_;
    // Where each file's window starts in its buffer.
    std::vector<char*> windows_;
    std::int64_t commonSize_ = 0;
    std::int64_t blockSize_;
    std::int64_t margin_;
    std::int64_t blockStart_ = 0;
    std::int64_t blockEnd_ = 0;
    std::int64_t windowStart_ = 0;
    std::int64_t windowEnd_ = 0;
};

} // namespace keyvane::authoring
