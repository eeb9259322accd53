#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace keyvane {

enum class FileMode { Read, Write, ReadWrite };

// An open file. Failures throw FileIoError.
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

// What the system says of a name without opening it.
struct FileFacts {
    bool regular = false;     // a file, not a folder, pipe or device
    std::int64_t size = 0;    // of a regular file
    std::int64_t written = 0; // when it was last written, in the system's ticks
};

// What tells cheaply that a file changed: whether it is there, its size, when it was last
// written and, for a file as small as a game's settings, a hash of its bytes: some systems
// keep the time of writing to the second only, and a game may save twice in one second
// without changing the file's size.
struct FileStamp {
    bool exists = false;
    std::int64_t size = 0;
    std::int64_t written = 0;
    std::size_t contentHash = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The files of the system, or of a test. File names are as Paths.h holds them. Every
// failure speaks as FileOpenError ("Cannot open file ...") or FileIoError ("Keyvane cannot
// write ..."), with the system's reason.
class FileSystem {
  public:
    virtual ~FileSystem() = default;

    // Opens an existing file, never creating or truncating it, with no sharing: it fails
    // while another process holds the file.
    [[nodiscard]] virtual std::unique_ptr<OpenFile> openExclusive(const std::string& path, FileMode mode) = 0;
    // Opens an existing file for reading while others may read and write it: a game's file
    // that the game may save at any moment.
    [[nodiscard]] virtual std::unique_ptr<OpenFile> openShared(const std::string& path) = 0;
    // Creates a new empty file for writing; fails where the name is taken.
    [[nodiscard]] virtual std::unique_ptr<OpenFile> createNew(const std::string& path) = 0;
    // Gives the file `from` the name `to` in one step, replacing a file of that name.
    virtual void rename(const std::string& from, const std::string& to) = 0;
    // Removes a file; false where it could not (it was not there, or the system refused).
    virtual bool remove(const std::string& path) noexcept = 0;
    // Nothing for a name that is not there or cannot be looked at.
    [[nodiscard]] virtual std::optional<FileFacts> factsOf(const std::string& path) noexcept = 0;
    // The folder for files that are thrown away, with the separator at its end.
    [[nodiscard]] virtual std::string temporaryFolder() = 0;

    // Made of the above, once for every system:

    // True for an existing regular file.
    [[nodiscard]] bool isFile(const std::string& path) noexcept;
    // Replaces `path` (or makes it) with `bytes` whole: the bytes go to a new file beside
    // it, flushed, which then takes its name, so a failure at any step leaves the old
    // file as it was.
    void replaceWhole(const std::string& path, std::string_view bytes);
    // Replaces `to` (or makes it) with a copy of `from`, as replaceWhole does. `from` is
    // read shared, in blocks.
    void copy(const std::string& from, const std::string& to);
    // A new empty file in the temporary folder, named `prefix` and something unique.
    [[nodiscard]] std::string createTemporaryFile(std::string_view prefix);
    // The file's stamp; one that is not there, or cannot be read, does not exist.
    [[nodiscard]] FileStamp stampOf(const std::string& path) noexcept;

  private:
    // A new file beside `path` to be renamed over it.
    [[nodiscard]] std::pair<std::string, std::unique_ptr<OpenFile>> createSibling(const std::string& path);
    void replaceWith(const std::string& path, const std::function<void(OpenFile&)>& write);
};

[[nodiscard]] FileSystem& systemFileSystem();

// Builds the file-open error for `path` (expanded to a full path) and the system's text.
[[nodiscard]] std::string fileOpenMessage(const std::string& path, const std::string& systemText);

// Builds the error of a failed step on a file ("read", "write", "replace") with the
// system's text: "Keyvane cannot write "Keyvane.ini". No space left on device."
[[nodiscard]] std::string fileIoMessage(std::string_view step, const std::string& path, const std::string& systemText);

// The error for a "Keyvane.ini" that is there but cannot be read, with the system's text.
[[nodiscard]] std::string unreadableFileMessage(const std::string& path, const std::string& systemText);

// What a name that is no regular file stands for.
enum class NonRegularFileKind { Folder, Pipe, Device, Socket, Other };

// The file-open error for a target that is no regular file: such a file is never read or
// written, since opening or reading a pipe or a device can wait for ever.
[[nodiscard]] std::string notRegularFileMessage(const std::string& path, NonRegularFileKind kind);

} // namespace keyvane
