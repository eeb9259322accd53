#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace keyvane {

// One opened INI file serving a group of reads.
class ProfileFile {
  public:
    virtual ~ProfileFile() = default;

    // The value of `key` in `section`, or `fallback` when the file, section or key is
    // missing. At most ProfileValueLimit characters.
    [[nodiscard]] virtual std::string readString(std::string_view section, std::string_view key,
                                                 std::string_view fallback) const = 0;

    // Every value written for `key` in `section`, in file order, each as readString gives
    // it: more than one where the file repeats the key, which readString answers with the
    // first.
    [[nodiscard]] virtual std::vector<std::string> readEvery(std::string_view section, std::string_view key) const = 0;

    // The names of the keys written in `section` with a value, in no order.
    [[nodiscard]] virtual std::vector<std::string> keyNames(std::string_view section) const = 0;
};

// The system's private-profile reader.
class ProfileReader {
  public:
    virtual ~ProfileReader() = default;
    [[nodiscard]] virtual std::unique_ptr<ProfileFile> open(const std::string& path) const = 0;
};

// The reader hands values through a 2048-character buffer, terminator included.
inline constexpr std::size_t ProfileValueLimit = 2047;

[[nodiscard]] const ProfileReader& systemProfileReader();

} // namespace keyvane
