#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace keyvane {

enum class FileMode { Read, Write, ReadWrite };

// An existing file held open exclusively. Failures throw FileIoError.
class OpenFile {
  public:
    virtual ~OpenFile() = default;

    [[nodiscard]] virtual std::int64_t size() = 0;
    // Reads up to buffer.size() bytes at `offset`; fewer at the end of the file.
    [[nodiscard]] virtual std::size_t readAt(std::int64_t offset, std::span<char> buffer) = 0;
    // Writes every byte of `bytes` at `offset`, or throws.
    virtual void writeAt(std::int64_t offset, std::span<const char> bytes) = 0;
    // Hands what was written to the storage, or throws.
    virtual void flush() = 0;
};

class FileSystem {
  public:
    virtual ~FileSystem() = default;

    // Opens an existing file (`path` as Paths.h holds names), never creating or
    // truncating it, with no sharing: it fails
    // while another process holds the file. Throws FileOpenError ("Cannot open file ...").
    [[nodiscard]] virtual std::unique_ptr<OpenFile> openExclusive(const std::string& path, FileMode mode) = 0;
};

[[nodiscard]] FileSystem& systemFileSystem();

// Builds the file-open error for `path` (expanded to a full path) and the system's text.
[[nodiscard]] std::string fileOpenMessage(const std::string& path, const std::string& systemText);

// The error for a "Keyvane.ini" that is there but cannot be read, with the system's text.
[[nodiscard]] std::string unreadableFileMessage(const std::string& path, const std::string& systemText);

// What a name that is no regular file stands for.
enum class NonRegularFileKind { Folder, Pipe, Device, Socket, Other };

// The file-open error for a target that is no regular file: such a file is never read or
// written, since opening or reading a pipe or a device can wait for ever.
[[nodiscard]] std::string notRegularFileMessage(const std::string& path, NonRegularFileKind kind);

} // namespace keyvane
