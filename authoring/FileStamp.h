#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace keyvane::authoring {

// What tells cheaply that a file changed: whether it is there, its size, when it was last
// written and, for a file as small as a game's settings, a hash of its bytes: some systems
// keep the time of writing to the second only, and a game may save twice in one second
// without changing the file's size.
struct FileStamp {
    bool exists = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written{};
    std::size_t contentHash = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// `path` in the core's form.
[[nodiscard]] FileStamp stampOf(const std::string& path);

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
