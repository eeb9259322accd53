#include "tests/support/FakeFileSystem.h"

#include "core/Errors.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace keyvane::testing {

// A file of FakeFileSystem::files, held while it is open.
class MemoryOpenFile final : public OpenFile {
  public:
    MemoryOpenFile(FakeFileSystem& system, std::string path, FileMode mode, bool shared)
        : system_(system), path_(std::move(path)), mode_(mode), holds_(!shared)
    {
        if (holds_) {
            system_.held_[path_] = true;
        }
    }
    MemoryOpenFile(const MemoryOpenFile&) = delete;
    MemoryOpenFile& operator=(const MemoryOpenFile&) = delete;
    MemoryOpenFile(MemoryOpenFile&&) = delete;
    MemoryOpenFile& operator=(MemoryOpenFile&&) = delete;
    ~MemoryOpenFile() override
    {
        if (holds_) {
            system_.held_[path_] = false;
        }
    }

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
        system_.touch(path_);
    }

    void flush() override {}

  private:
    // A file removed while open reads as empty, as one unlinked on POSIX still reads.
    std::string& content()
    {
        const auto file = system_.files.find(path_);
        return file != system_.files.end() ? file->second : removed_;
    }

    FakeFileSystem& system_;
    std::string path_;
    FileMode mode_;
    bool holds_;
    std::string removed_;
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
        throw FileIoError(fileIoMessage(what, path_, "There is not enough space on the disk."));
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

void FakeFileSystem::checkOpen(const std::string& path)
{
    ++opens;
    if (failOpen) {
        throw FileOpenError(fileOpenMessage(path, "The file is in use by another process."));
    }
}

std::unique_ptr<OpenFile> FakeFileSystem::withFaults(const std::string& path, std::unique_ptr<OpenFile> stored)
{
    return std::make_unique<FaultInjectingOpenFile>(*this, path, std::move(stored));
}

std::unique_ptr<OpenFile> FakeFileSystem::openExclusive(const std::string& path, FileMode mode)
{
    checkOpen(path);
    if (refuseWritesToReadOnlyFiles && mode != FileMode::Read && isReadOnly(path)) {
        throw FileOpenError(fileOpenMessage(path, "Permission denied"));
    }
    return withFaults(path, storage_ == Storage::Memory ? openInMemory(path, mode, false)
                                                        : systemFileSystem().openExclusive(path, mode));
}

std::unique_ptr<OpenFile> FakeFileSystem::openShared(const std::string& path)
{
    checkOpen(path);
    return withFaults(path, storage_ == Storage::Memory ? openInMemory(path, FileMode::Read, true)
                                                        : systemFileSystem().openShared(path));
}

std::unique_ptr<OpenFile> FakeFileSystem::createNew(const std::string& path)
{
    checkOpen(path);
    if (storage_ == Storage::System) {
        return withFaults(path, systemFileSystem().createNew(path));
    }
    if (files.contains(path)) {
        throw FileIoError(fileIoMessage("create", path, "The file exists."));
    }
    files[path];
    touch(path);
    return withFaults(path, openInMemory(path, FileMode::ReadWrite, false));
}

void FakeFileSystem::rename(const std::string& from, const std::string& to)
{
    if (std::exchange(failRenameOnce, false)) {
        throw FileIoError(fileIoMessage("replace", to, "Access is denied."));
    }
    if (storage_ == Storage::System) {
        systemFileSystem().rename(from, to);
        return;
    }
    auto moved = files.extract(from);
    if (moved.empty()) {
        throw FileIoError(fileIoMessage("replace", to, "No such file or directory"));
    }
    files.insert_or_assign(to, std::move(moved.mapped()));
    touch(to);
}

bool FakeFileSystem::remove(const std::string& path) noexcept
{
    if (storage_ == Storage::System) {
        return systemFileSystem().remove(path);
    }
    return files.erase(path) == 1;
}

std::optional<FileFacts> FakeFileSystem::factsOf(const std::string& path) noexcept
{
    if (storage_ == Storage::System) {
        return systemFileSystem().factsOf(path);
    }
    const auto file = files.find(path);
    if (file == files.end()) {
        return std::nullopt;
    }
    return FileFacts{true, static_cast<std::int64_t>(file->second.size()), writtenAt_[path]};
}

std::string FakeFileSystem::temporaryFolder()
{
    return storage_ == Storage::System ? systemFileSystem().temporaryFolder() : "temporary/";
}

std::unique_ptr<OpenFile> FakeFileSystem::openInMemory(const std::string& path, FileMode mode, bool shared)
{
    if (!files.contains(path)) {
        throw FileOpenError(fileOpenMessage(path, "No such file or directory"));
    }
    if (held_[path]) {
        throw FileOpenError(fileOpenMessage(path, "The file is in use by another process."));
    }
    return std::make_unique<MemoryOpenFile>(*this, path, mode, shared);
}

namespace {

[[noreturn]] void notForThisTest(const std::string& what)
{
    throw std::logic_error("the code under test " + what + ", which this test's files do not do");
}

} // namespace

std::unique_ptr<OpenFile> OpenOnlyFileSystem::openShared(const std::string& path)
{
    notForThisTest("opened " + path + " shared");
}

std::unique_ptr<OpenFile> OpenOnlyFileSystem::createNew(const std::string& path)
{
    notForThisTest("created " + path);
}

void OpenOnlyFileSystem::rename(const std::string& from, const std::string& /*to*/)
{
    notForThisTest("renamed " + from);
}

bool OpenOnlyFileSystem::remove(const std::string& /*path*/) noexcept
{
    return false;
}

std::optional<FileFacts> OpenOnlyFileSystem::factsOf(const std::string& /*path*/) noexcept
{
    return std::nullopt;
}

std::string OpenOnlyFileSystem::temporaryFolder()
{
    notForThisTest("asked for the temporary folder");
}

} // namespace keyvane::testing
