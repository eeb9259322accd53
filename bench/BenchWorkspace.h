#pragma once

#include "tests/support/TempDir.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace keyvane::bench {

// A 64 MiB target file and, per number of entries, a generated Keyvane.ini whose offsets
// are spread over the whole file, one per page; all in a temporary folder removed at the end.
class BenchWorkspace {
  public:
    static constexpr std::int64_t TargetSize = std::int64_t{64} << 20;

    BenchWorkspace();

    [[nodiscard]] const std::string& targetPath() const noexcept { return targetPath_; }
    // The Keyvane.ini of `entries` bindings, written on first use.
    [[nodiscard]] const std::string& iniPath(int entries);
    [[nodiscard]] const std::vector<std::int32_t>& offsets(int entries);

  private:
    struct Configured {
        std::string iniPath;
        std::vector<std::int32_t> offsets;
    };
    const Configured& configured(int entries);

    keyvane::testing::TempDir folder_{"bench"};
    std::string targetPath_;
    std::map<int, Configured> configured_;
};

// The one workspace of the run.
[[nodiscard]] BenchWorkspace& workspace();

} // namespace keyvane::bench
