#include "tests/support/FakeFileSystem.h"

#include "core/Errors.h"

#include <algorithm>
#include <filesystem>

namespace keyvane::testing {

// A file of FakeFileSystem::files, held while it is open.
class MemoryOpenFile final : public OpenFile {
  public:
    MemoryOpenFile(FakeFileSystem& system, std::string path, FileMode mode)
        : system_(system), path_(std::move(path)), mode_(mode)
    {
        system_.held_[path_] = true;
    }
    MemoryOpenFile(const MemoryOpenFile&) = delete;
    MemoryOpenFile& operator=(const MemoryOpenFile&) = delete;
    MemoryOpenFile(MemoryOpenFile&&) = delete;
    MemoryOpenFile& operator=(MemoryOpenFile&&) = delete;
    ~MemoryOpenFile() override { system_.held_[path_] = false; }

    std::int64_t size() override { return static_cast<std::int64_t>(content().size()); }

    std::size_t readAt(std::int64_t offset, std::span<char> buffer) override
    {
        if (mode_ == FileMode::Write) {
            throw FileIoError("Keyvane cannot read \"" + path_ + "\". It is open for writing only.");
        }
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
            throw FileIoError("Keyvane cannot write \"" + path_ + "\". It is open for reading only.");
        }
        std::string& data = content();
        const auto from = static_cast<std::size_t>(offset);
        if (from + bytes.size() > data.size()) {
            data.resize(from + bytes.size()); // as a real file would grow
        }
        std::copy(bytes.begin(), bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(from));
    }

    void flush() override {}

  private:
    std::string& content() { return system_.files.at(path_); }

    FakeFileSystem& system_;
    std::string path_;
    FileMode mode_;
};

namespace {

// Any open file, with the faults of the fake and a record of each call.
class FaultInjectingOpenFile final : public OpenFile {
  public:
    FaultInjectingOpenFile(FakeFileSystem& system, std::string path, std::unique_ptr<OpenFile> stored)
        : system_(system), path_(std::move(path)), stored_(std::move(stored))
    {
        ++system_.openNow;
    }
    FaultInjectingOpenFile(const FaultInjectingOpenFile&) = delete;
    FaultInjectingOpenFile& operator=(const FaultInjectingOpenFile&) = delete;
    FaultInjectingOpenFile(FaultInjectingOpenFile&&) = delete;
    FaultInjectingOpenFile& operator=(FaultInjectingOpenFile&&) = delete;
    ~FaultInjectingOpenFile() override { --system_.openNow; }

    std::int64_t size() override
    {
        ++system_.sizeQueries;
        return stored_->size();
    }

    std::size_t readAt(std::int64_t offset, std::span<char> buffer) override
    {
        system_.reads.emplace_back(offset, buffer.size());
        return stored_->readAt(offset, buffer);
    }

    void writeAt(std::int64_t offset, std::span<const char> bytes) override
    {
        if (system_.failWriteAfter && system_.writes >= *system_.failWriteAfter) {
            system_.failWriteAfter.reset();
            fail("write");
        }
        stored_->writeAt(offset, bytes);
        ++system_.writes;
    }

    void flush() override
    {
        if (system_.failFlush || std::exchange(system_.failFlushOnce, false)) {
            fail("flush");
        }
        stored_->flush();
        ++system_.flushes;
    }

  private:
    // Worded as the system's own failures are.
    [[noreturn]] void fail(const char* what) const
    {
        throw FileIoError(std::string("Keyvane cannot ") + what + " \"" + path_ +
                          "\". There is not enough space on the disk.");
    }

    FakeFileSystem& system_;
    std::string path_;
    std::unique_ptr<OpenFile> stored_;
};

bool isReadOnly(const std::string& path)
{
    std::error_code error;
    const auto permissions = std::filesystem::status(path, error).permissions();
    return !error && (permissions & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

} // namespace

std::unique_ptr<OpenFile> FakeFileSystem::openExclusive(const std::string& path, FileMode mode)
{
    ++opens;
    if (failOpen) {
        throw FileOpenError(fileOpenMessage(path, "The file is in use by another process."));
    }
    if (refuseWritesToReadOnlyFiles && mode != FileMode::Read && isReadOnly(path)) {
        throw FileOpenError(fileOpenMessage(path, "Permission denied"));
    }
    auto stored = storage_ == Storage::Memory ? openInMemory(path, mode) : systemFileSystem().openExclusive(path, mode);
    return std::make_unique<FaultInjectingOpenFile>(*this, path, std::move(stored));
}

std::unique_ptr<OpenFile> FakeFileSystem::openInMemory(const std::string& path, FileMode mode)
{
    if (!files.contains(path)) {
        throw FileOpenError(fileOpenMessage(path, "No such file or directory"));
    }
    if (held_[path]) {
        throw FileOpenError(fileOpenMessage(path, "The file is in use by another process."));
    }
    return std::make_unique<MemoryOpenFile>(*this, path, mode);
}

} // namespace keyvane::testing
