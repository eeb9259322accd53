#pragma once

#include <filesystem>
#include <string>

namespace keyvane::authoring {

// A copy of a file in the system's temporary folder, removed when it goes.
class TemporaryCopy {
  public:
    explicit TemporaryCopy(const std::string& source);
    TemporaryCopy(const TemporaryCopy&) = delete;
    TemporaryCopy& operator=(const TemporaryCopy&) = delete;
    ~TemporaryCopy();

    // Copies the source again, over the copy.
    void refresh(const std::string& source);
    [[nodiscard]] std::string path() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};

} // namespace keyvane::authoring
