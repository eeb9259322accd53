#pragma once

// Header-only, so the Qt tests, which build without the core tests' library, share it.

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace keyvane::testing {

// Makes a folder the current one, as the program is started from one, and goes back to the
// folder the test started in when it goes, so the next test starts where this one did.
class CurrentFolder {
  public:
    explicit CurrentFolder(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;
    CurrentFolder(CurrentFolder&&) = delete;
    CurrentFolder& operator=(CurrentFolder&&) = delete;
    ~CurrentFolder()
    {
        std::error_code error;
        std::filesystem::current_path(before_, error);
        if (error) {
            // A destructor cannot fail the test; the next one would run in the wrong folder.
            std::fprintf(stderr, "cannot go back to %s: %s\n", before_.string().c_str(), error.message().c_str());
        }
    }

  private:
    std::filesystem::path before_ = std::filesystem::current_path();
};

} // namespace keyvane::testing
