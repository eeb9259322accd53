#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace keyvane::testing {

// A fresh folder removed with everything in it when the test ends.
class TempDir {
  public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }
    // Writes `content` to a file in the folder and returns its full name.
    std::string write(const std::string& name, std::string_view content) const;

  private:
    std::filesystem::path path_;
};

[[nodiscard]] std::string readWholeFile(const std::string& path);

} // namespace keyvane::testing
