#pragma once

#include "core/platform/FileSystem.h"

#include <string>

namespace keyvane::authoring {

// A copy of a file in the system's temporary folder, removed when it goes.
class TemporaryCopy {
  public:
    TemporaryCopy(FileSystem& files, const std::string& source);
    TemporaryCopy(const TemporaryCopy&) = delete;
    TemporaryCopy& operator=(const TemporaryCopy&) = delete;
    TemporaryCopy(TemporaryCopy&&) = delete;
    TemporaryCopy& operator=(TemporaryCopy&&) = delete;
    ~TemporaryCopy();

    // Copies the source again, over the copy.
    void refresh(const std::string& source);
    [[nodiscard]] const std::string& path() const noexcept { return path_; }

  private:
    FileSystem& files_;
    std::string path_;
};

} // namespace keyvane::authoring
