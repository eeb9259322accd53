#include "tests/support/FakeFileSystem.h"

#include "core/Errors.h"

#include <algorithm>

namespace keyvane::testing {

class FakeOpenFile final : public OpenFile {
  public:
    FakeOpenFile(FakeFileSystem& system, std::string path, FileMode mode)
        : system_(system), path_(std::move(path)), mode_(mode)
    {
        system_.held_[path_] = true;
        ++system_.openNow;
    }
    FakeOpenFile(const FakeOpenFile&) = delete;
    FakeOpenFile& operator=(const FakeOpenFile&) = delete;
    FakeOpenFile(FakeOpenFile&&) = delete;
    FakeOpenFile& operator=(FakeOpenFile&&) = delete;
    ~FakeOpenFile() override
    {
        system_.held_[path_] = false;
        --system_.openNow;
    }

    std::int64_t size() override { return static_cast<std::int64_t>(content().size()); }

    std::size_t readAt(std::int64_t offset, std::span<char> buffer) override
    {
        if (mode_ == FileMode::Write) {
            throw FileIoError("fake: not open for reading");
        }
        system_.reads.emplace_back(offset, buffer.size());
        const std::string& data = content();
        if (offset >= static_cast<std::int64_t>(data.size())) {
            return 0;
        }
        const auto from = static_cast<std::size_t>(offset);
        const std::size_t count = std::min(buffer.size(), data.size() - from);
        std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(from), count, buffer.begin());
        return count;
    }

    void writeAt(std::int64_t offset, std::span<const char> bytes) override
    {
        if (mode_ == FileMode::Read) {
            throw FileIoError("fake: not open for writing");
        }
        if (system_.failWriteAfter && system_.writes >= *system_.failWriteAfter) {
            system_.failWriteAfter.reset();
            throw FileIoError("fake: No space left on device");
        }
        ++system_.writes;
        std::string& data = content();
        const auto from = static_cast<std::size_t>(offset);
        if (from + bytes.size() > data.size()) {
            data.resize(from + bytes.size()); // as a real file would grow
        }
        std::copy(bytes.begin(), bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(from));
    }

    void flush() override
    {
        if (system_.failFlush || std::exchange(system_.failFlushOnce, false)) {
            throw FileIoError("fake: flush failed");
        }
    }

  private:
    std::string& content() { return system_.files.at(path_); }

    FakeFileSystem& system_;
    std::string path_;
    FileMode mode_;
};

std::unique_ptr<OpenFile> FakeFileSystem::openExclusive(const std::string& path, FileMode mode)
{
    ++opens;
    if (failOpen || !files.contains(path) || held_[path]) {
        throw FileOpenError(fileOpenMessage(path, "fake: cannot open"));
    }
    return std::make_unique<FakeOpenFile>(*this, path, mode);
}

} // namespace keyvane::testing
