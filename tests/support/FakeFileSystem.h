#pragma once

#include "core/platform/FileSystem.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace keyvane::testing {

// In-memory files with the system's exclusive-open rule and faults to inject.
class FakeFileSystem final : public FileSystem {
  public:
    std::map<std::string, std::string> files;

    // Faults: an open that fails, one write that fails once so many have succeeded (disk
    // full), a flush that fails always or once.
    bool failOpen = false;
    std::optional<int> failWriteAfter;
    bool failFlush = false;
    bool failFlushOnce = false;

    // What the program did, for the checks.
    int opens = 0;
    int openNow = 0;
    int writes = 0;
    std::vector<std::pair<std::int64_t, std::size_t>> reads; // offset and size asked

    std::unique_ptr<OpenFile> openExclusive(const std::string& path, FileMode mode) override;

  private:
    friend class FakeOpenFile;
    std::map<std::string, bool> held_;
};

} // namespace keyvane::testing
