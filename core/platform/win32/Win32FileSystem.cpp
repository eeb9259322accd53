#include "core/Errors.h"
#include "core/platform/FileSystem.h"
#include "core/platform/Paths.h"
#include "core/platform/win32/UniqueHandle.h"
#include "core/platform/win32/WideText.h"
#include "core/platform/win32/Win32Error.h"

#include <windows.h>

#include <limits>
#include <utility>

namespace keyvane {
namespace {

OVERLAPPED at(std::int64_t offset)
{
    OVERLAPPED position{};
    // NOLINTBEGIN(cppcoreguidelines-pro-type-union-access): the system's structure
    position.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(offset) & 0xFFFFFFFFu);
    position.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(offset) >> 32);
    // NOLINTEND(cppcoreguidelines-pro-type-union-access)
    return position;
}

DWORD chunkSize(std::size_t remaining)
{
    return static_cast<DWORD>(std::min<std::size_t>(remaining, std::numeric_limits<DWORD>::max()));
}

class Win32OpenFile final : public OpenFile {
  public:
    Win32OpenFile(std::string path, UniqueHandle handle) : path_(std::move(path)), handle_(std::move(handle)) {}

    std::int64_t size() override
    {
        LARGE_INTEGER size{};
        if (GetFileSizeEx(handle_.get(), &size) == FALSE) {
            fail("read the size of");
        }
        return size.QuadPart;
    }

    std::size_t readAt(std::int64_t offset, std::span<char> buffer) override
    {
        std::size_t done = 0;
        while (done < buffer.size()) {
            OVERLAPPED position = at(offset + static_cast<std::int64_t>(done));
            DWORD got = 0;
            const BOOL ok =
                ReadFile(handle_.get(), buffer.data() + done, chunkSize(buffer.size() - done), &got, &position);
            if (ok == FALSE) {
                if (GetLastError() == ERROR_HANDLE_EOF) {
                    break;
                }
                fail("read");
            }
            if (got == 0) {
                break;
            }
            done += got;
        }
        return done;
    }

    void writeAt(std::int64_t offset, std::span<const char> bytes) override
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            OVERLAPPED position = at(offset + static_cast<std::int64_t>(done));
            DWORD put = 0;
            const BOOL ok =
                WriteFile(handle_.get(), bytes.data() + done, chunkSize(bytes.size() - done), &put, &position);
            if (ok == FALSE || put == 0) {
                fail("write");
            }
            done += put;
        }
    }

    void flush() override
    {
        if (FlushFileBuffers(handle_.get()) == FALSE) {
            fail("flush");
        }
    }

  private:
    [[noreturn]] void fail(const char* step) const
    {
        throw FileIoError(fileIoMessage(step, path_, win32ErrorText(GetLastError())));
    }

    std::string path_;
    UniqueHandle handle_;
};

DWORD accessFor(FileMode mode)
{
    switch (mode) {
    case FileMode::Read:
        return GENERIC_READ;
    case FileMode::Write:
        return GENERIC_WRITE | FILE_READ_ATTRIBUTES; // the size check before a write needs it
    case FileMode::ReadWrite:
        return GENERIC_READ | GENERIC_WRITE;
    }
    return GENERIC_READ;
}

// A pipe or a console answers reads only when something writes to it, and a device may
// act on what it is sent: only a disk file is a target.
void refuseUnlessDiskFile(const std::string& path, HANDLE handle)
{
    switch (GetFileType(handle)) {
    case FILE_TYPE_DISK:
        return;
    case FILE_TYPE_PIPE:
        throw FileOpenError(notRegularFileMessage(path, NonRegularFileKind::Pipe));
    case FILE_TYPE_CHAR:
        throw FileOpenError(notRegularFileMessage(path, NonRegularFileKind::Device));
    default:
        throw FileOpenError(notRegularFileMessage(path, NonRegularFileKind::Other));
    }
}

// Opens an existing disk file, or throws FileOpenError.
UniqueHandle openDiskFile(const std::string& path, DWORD access, DWORD sharing)
{
    UniqueHandle handle(CreateFileW(wideFromUtf8(path).c_str(), access, sharing, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    if (handle.get() == INVALID_HANDLE_VALUE) {
        throw FileOpenError(fileOpenMessage(path, win32ErrorText(GetLastError())));
    }
    refuseUnlessDiskFile(path, handle.get());
    return handle;
}

std::int64_t joined(DWORD high, DWORD low)
{
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32U) | low);
}

class Win32FileSystem final : public FileSystem {
  public:
    std::unique_ptr<OpenFile> openExclusive(const std::string& path, FileMode mode) override
    {
        // No sharing and OPEN_EXISTING: never created or truncated, and no one else
        // can open the file while Keyvane holds it.
        return std::make_unique<Win32OpenFile>(path, openDiskFile(path, accessFor(mode), 0));
    }

    std::unique_ptr<OpenFile> openShared(const std::string& path) override
    {
        return std::make_unique<Win32OpenFile>(
            path, openDiskFile(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE));
    }

    std::unique_ptr<OpenFile> createNew(const std::string& path) override
    {
        UniqueHandle handle(CreateFileW(wideFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (handle.get() == INVALID_HANDLE_VALUE) {
            throw FileIoError(fileIoMessage("create", path, win32ErrorText(GetLastError())));
        }
        return std::make_unique<Win32OpenFile>(path, std::move(handle));
    }

    void rename(const std::string& from, const std::string& to) override
    {
        if (MoveFileExW(wideFromUtf8(from).c_str(), wideFromUtf8(to).c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == FALSE) {
            throw FileIoError(fileIoMessage("replace", to, win32ErrorText(GetLastError())));
        }
    }

    bool remove(const std::string& path) noexcept override { return DeleteFileW(wideFromUtf8(path).c_str()) != FALSE; }

    std::optional<FileFacts> factsOf(const std::string& path) noexcept override
    {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (path.empty() || GetFileAttributesExW(wideFromUtf8(path).c_str(), GetFileExInfoStandard, &data) == FALSE) {
            return std::nullopt;
        }
        const bool regular = (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
        return FileFacts{regular, regular ? joined(data.nFileSizeHigh, data.nFileSizeLow) : 0,
                         joined(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime)};
    }

    std::string temporaryFolder() override
    {
        std::wstring folder(MAX_PATH + 1, L'\0');
        const DWORD length = GetTempPathW(static_cast<DWORD>(folder.size()), folder.data());
        if (length == 0 || length > folder.size()) {
            throw FileIoError(fileIoMessage("find", "the temporary folder", win32ErrorText(GetLastError())));
        }
        folder.resize(length); // with its separator at the end
        return utf8FromWide(folder);
    }
};

} // namespace

FileSystem& systemFileSystem()
{
    static Win32FileSystem fileSystem;
    return fileSystem;
}

} // namespace keyvane
