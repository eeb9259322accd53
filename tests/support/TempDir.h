#pragma once

// Header-only, so the benchmark and the fuzz targets, which build without the tests'
// libraries, share it with the tests.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace keyvane::testing {

// A folder of its own in the system's temporary folder (TMPDIR on POSIX), removed with
// everything in it when it goes.
class TempDir {
  public:
    // `purpose` is part of the folder's name, so a leftover one says what left it.
    explicit TempDir(std::string_view purpose = "test")
    {
        const auto parent = std::filesystem::temp_directory_path();
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            auto candidate = parent / ("keyvane-" + std::string(purpose) + "-" + std::to_string(random()) +
                                       std::to_string(random()));
            // Only the one call that creates the folder gets true: no two share it.
            if (std::filesystem::create_directory(candidate)) {
                path_ = std::move(candidate);
                return;
            }
        }
        throw std::runtime_error("cannot create a folder of its own in " + parent.string());
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    TempDir(TempDir&&) = delete;
    TempDir& operator=(TempDir&&) = delete;
    ~TempDir()
    {
        std::error_code ignored; // a leftover folder in the temporary folder harms nobody
        std::filesystem::remove_all(path_, ignored);
    }

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }

    // Writes `content` to `name` in the folder, replacing what was there, and returns the
    // file's full name.
    std::string write(const std::string& name, std::string_view content) const
    {
        const auto file = path_ / name;
        std::ofstream stream(file, std::ios::binary | std::ios::trunc);
        stream.write(content.data(), static_cast<std::streamsize>(content.size()));
        if (!stream.flush()) {
            throw std::runtime_error("cannot write " + file.string());
        }
        return file.string();
    }

  private:
    std::filesystem::path path_;
};

// The whole content of a file; empty when it cannot be read.
[[nodiscard]] inline std::string readWholeFile(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

} // namespace keyvane::testing
