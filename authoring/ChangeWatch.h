#pragma once

#include "core/platform/FileSystem.h"

#include <optional>

namespace keyvane::authoring {

// Notices that a file changed since it was last compared, once the change has settled: a
// game may write its file in steps, and a half-written file compares as noise.
class ChangeWatch {
  public:
    // The file as it is compared now.
    void compared(const FileStamp& stamp);
    // True when the file is no longer as compared and looked the same at the poll before.
    [[nodiscard]] bool settledChange(const FileStamp& now);

  private:
    FileStamp compared_;
    std::optional<FileStamp> lastPoll_;
};

} // namespace keyvane::authoring
