#pragma once

#include "core/platform/FileSystem.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace keyvane::testing {

// Files kept in memory, with the system's exclusive-open rule, or the system's real files;
// either way with faults to inject and a record of what the code under test asked.
class FakeFileSystem final : public FileSystem {
  public:
    enum class Storage { Memory, System };

    explicit FakeFileSystem(Storage storage = Storage::Memory) : storage_(storage) {}

    // The files by path, when they are kept in memory.
    std::map<std::string, std::string> files;

    // Faults: an open that fails; the write that follows so many successful ones fails, once
    // (a full disk); a flush that fails always or once; a rename that fails once; the
    // refusal to open a read-only file for writing, which the system does not give to an
    // administrator.
    bool failOpen = false;
    std::optional<int> failWriteAfter;
    bool failFlush = false;
    bool failFlushOnce = false;
    bool failRenameOnce = false;
    bool refuseWritesToReadOnlyFiles = false;

    // What the code under test asked of the files.
    int opens = 0;
    int openNow = 0;
    int sizeQueries = 0;
    std::vector<std::pair<std::int64_t, std::size_t>> reads; // offset and size asked
    int writes = 0;
    int flushes = 0;

    std::unique_ptr<OpenFile> openExclusive(const std::string& path, FileMode mode) override;
    std::unique_ptr<OpenFile> openShared(const std::string& path) override;
    std::unique_ptr<OpenFile> createNew(const std::string& path) override;
    void rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& path) noexcept override;
    std::optional<FileFacts> factsOf(const std::string& path) noexcept override;
    std::string temporaryFolder() override;

  private:
    friend class MemoryOpenFile;
    std::unique_ptr<OpenFile> openInMemory(const std::string& path, FileMode mode, bool shared);
    std::unique_ptr<OpenFile> withFaults(const std::string& path, std::unique_ptr<OpenFile> stored);
    void checkOpen(const std::string& path);
    void touch(const std::string& path) { writtenAt_[path] = ++clock_; }

    Storage storage_;
    std::map<std::string, bool> held_;
    std::map<std::string, std::int64_t> writtenAt_;
    std::int64_t clock_ = 0;
};

// The base of a test's own file system whose files are only opened: any other use of the
// files is a fault of the code under test.
class OpenOnlyFileSystem : public FileSystem {
  public:
    std::unique_ptr<OpenFile> openShared(const std::string& path) override;
    std::unique_ptr<OpenFile> createNew(const std::string& path) override;
    void rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& path) noexcept override;
    std::optional<FileFacts> factsOf(const std::string& path) noexcept override;
    std::string temporaryFolder() override;
};

} // namespace keyvane::testing
