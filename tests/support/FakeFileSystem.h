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
    // (a full disk); a flush that fails always or once; the refusal to open a read-only file
    // for writing, which the system does not give to an administrator.
    bool failOpen = false;
    std::optional<int> failWriteAfter;
    bool failFlush = false;
    bool failFlushOnce = false;
    bool refuseWritesToReadOnlyFiles = false;

    // What the code under test asked of the files.
    int opens = 0;
    int openNow = 0;
    int sizeQueries = 0;
    std::vector<std::pair<std::int64_t, std::size_t>> reads; // offset and size asked
    int writes = 0;
    int flushes = 0;

    std::unique_ptr<OpenFile> openExclusive(const std::string& path, FileMode mode) override;

  private:
    friend class MemoryOpenFile;
    std::unique_ptr<OpenFile> openInMemory(const std::string& path, FileMode mode);

    Storage storage_;
    std::map<std::string, bool> held_;
};

} // namespace keyvane::testing
