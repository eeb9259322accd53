#include "core/platform/ProfileReader.h"
#include "core/platform/win32/WideText.h"

#include <windows.h>

namespace keyvane {
namespace {

// The system reader keeps its own cache; a group of reads needs nothing but the path,
// which its ANSI call takes in the ANSI code page.
class Win32ProfileFile final : public ProfileFile {
  public:
    explicit Win32ProfileFile(const std::string& path) : path_(ansiFromWide(wideFromUtf8(path))) {}

    [[nodiscard]] std::string readString(std::string_view section, std::string_view key,
                                         std::string_view fallback) const override
    {
        char buffer[ProfileValueLimit + 1] = {};
        const DWORD length =
            GetPrivateProfileStringA(std::string(section).c_str(), std::string(key).c_str(),
                                     std::string(fallback).c_str(), buffer, sizeof buffer, path_.c_str());
        return {buffer, length};
    }

  private:
    std::string path_;
};

class Win32ProfileReader final : public ProfileReader {
  public:
    [[nodiscard]] std::unique_ptr<ProfileFile> open(const std::string& path) const override
    {
        return std::make_unique<Win32ProfileFile>(path);
    }
};

} // namespace

const ProfileReader& systemProfileReader()
{
    static const Win32ProfileReader reader;
    return reader;
}

} // namespace keyvane
