#pragma once

#include <memory>
#include <string>

namespace keyvane::testing {

// Keeps a file open exclusively, from outside the code under test, for as long as it lives:
// on POSIX a second process holds the file's lock, on Windows a second handle holds the
// file with no sharing.
class FileHolder {
  public:
    explicit FileHolder(const std::string& path);
    FileHolder(const FileHolder&) = delete;
    FileHolder& operator=(const FileHolder&) = delete;
    ~FileHolder();

  private:
    void release() noexcept;

    struct Hold;
    std::unique_ptr<Hold> hold_;
};

} // namespace keyvane::testing
