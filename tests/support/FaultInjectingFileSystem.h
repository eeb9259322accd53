#pragma once

#include "core/platform/FileSystem.h"

#include <optional>
#include <string>

namespace keyvane::testing {

// The system's real files, with the faults a test cannot make the platform produce on
// demand: a full disk in the middle of a write-back, a flush that fails, and the refusal
// to open a read-only file for writing that the system does not give to an administrator.
class FaultInjectingFileSystem final : public FileSystem {
  public:
    // The write that follows so many successful ones fails, once.
    std::optional<int> failWriteAfter;
    bool failFlushOnce = false;
    bool refuseWritesToReadOnlyFiles = false;

    // What the code under test asked of the files.
    int opens = 0;
    int sizeQueries = 0;
    int reads = 0;
    int writes = 0;
    int flushes = 0;

    std::unique_ptr<OpenFile> openExclusive(const std::string& path, FileMode mode) override;
};

} // namespace keyvane::testing
