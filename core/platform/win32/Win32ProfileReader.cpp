#include "core/Errors.h"
#include "core/platform/FileSystem.h"
#include "core/platform/ProfileReader.h"
#include "core/platform/win32/WideText.h"
#include "core/platform/win32/Win32Error.h"

#include <windows.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace keyvane {
namespace {

// The system reader keeps its own cache; a group of reads needs nothing but the path. The
// wide call takes any folder's name; the file stays an ANSI file, whose values come back
// as the same ANSI bytes the ANSI call gives.
class Win32ProfileFile final : public ProfileFile {
  public:
    explicit Win32ProfileFile(std::wstring path) : path_(std::move(path)) {}

    [[nodiscard]] std::string readString(std::string_view section, std::string_view key,
                                         std::string_view fallback) const override
    {
        std::wstring buffer(ProfileValueLimit + 1, L'\0');
        const DWORD length = GetPrivateProfileStringW(wideFromAnsi(section).c_str(), wideFromAnsi(key).c_str(),
                                                      wideFromAnsi(fallback).c_str(), buffer.data(),
                                                      static_cast<DWORD>(buffer.size()), path_.c_str());
        return ansiFromWide(std::wstring_view(buffer.data(), length));
    }

    [[nodiscard]] std::vector<std::string> readEvery(std::string_view section, std::string_view key) const override
    {
        const std::wstring wideKey(trimmed(wideFromAnsi(key)));
        std::vector<std::string> values;
        for (const auto& [name, value] : sectionLines(section)) {
            if (CompareStringOrdinal(name.c_str(), -1, wideKey.c_str(), -1, TRUE) == CSTR_EQUAL) {
                // Cut as readString's buffer cuts it.
                values.push_back(ansiFromWide(withoutQuotes(value).substr(0, ProfileValueLimit)));
            }
        }
        return values;
    }

    [[nodiscard]] std::vector<std::string> keyNames(std::string_view section) const override
    {
        std::vector<std::string> names;
        for (const auto& line : sectionLines(section)) {
            names.push_back(ansiFromWide(line.first));
        }
        return names;
    }

  private:
    using Line = std::pair<std::wstring, std::wstring>;

    // The section's "key=value" lines, trimmed; lines without "=" are no key's.
    [[nodiscard]] std::vector<Line> sectionLines(std::string_view section) const
    {
        // The section comes whole, each line ended by a NUL; a buffer too small is filled to
        // its size less two, so it grows until the section fits.
        const std::wstring wideSection = wideFromAnsi(section);
        std::wstring buffer(InitialSectionBuffer, L'\0');
        DWORD length = 0;
        while (true) {
            length = GetPrivateProfileSectionW(wideSection.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()),
                                               path_.c_str());
            if (length + 2 < buffer.size() || buffer.size() >= MaximumSectionBuffer) {
                break;
            }
            buffer.assign(buffer.size() * 2, L'\0');
        }
        std::vector<Line> lines;
        std::wstring_view rest(buffer.data(), length);
        while (!rest.empty()) {
            const std::wstring_view line = rest.substr(0, rest.find(L'\0'));
            rest.remove_prefix(std::min(rest.size(), line.size() + 1));
            const std::size_t equals = line.find(L'=');
            if (equals != std::wstring_view::npos) {
                lines.emplace_back(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
            }
        }
        return lines;
    }

    static constexpr std::size_t InitialSectionBuffer = 32767;
    static constexpr std::size_t MaximumSectionBuffer = std::size_t{1} << 26;

    static std::wstring_view trimmed(std::wstring_view text)
    {
        const std::size_t first = text.find_first_not_of(L" \t");
        if (first == std::wstring_view::npos) {
            return {};
        }
        return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
    }

    static std::wstring_view withoutQuotes(std::wstring_view value)
    {
        const bool quoted =
            value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') && value.back() == value.front();
        return quoted ? value.substr(1, value.size() - 2) : value;
    }

    std::wstring path_;
};

class Win32ProfileReader final : public ProfileReader {
  public:
    [[nodiscard]] std::unique_ptr<ProfileFile> open(const std::string& path) const override
    {
        std::wstring widePath = wideFromUtf8(path);
        // The system reader answers a file it cannot open with every default: a file that
        // is there but cannot be read is said so instead.
        const HANDLE file =
            CreateFileW(widePath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
                throw ConfigurationError(unreadableFileMessage(path, win32ErrorText(error)));
            }
        } else {
            CloseHandle(file);
        }
        return std::make_unique<Win32ProfileFile>(std::move(widePath));
    }
};

} // namespace

const ProfileReader& systemProfileReader()
{
    static const Win32ProfileReader reader;
    return reader;
}

} // namespace keyvane
