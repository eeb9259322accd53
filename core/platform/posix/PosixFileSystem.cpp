#include "core/Errors.h"
#include "core/platform/FileSystem.h"
#include "core/platform/posix/FileDescriptor.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace keyvane {
namespace {

std::string systemErrorText(int error)
{
    if (error == EWOULDBLOCK) {
        // flock's own text ("Resource temporarily unavailable") says nothing to a user.
        return "The file is in use by another process.";
    }
    return std::strerror(error);
}

class PosixOpenFile final : public OpenFile {
  public:
    PosixOpenFile(std::string path, FileDescriptor fd) : path_(std::move(path)), fd_(std::move(fd)) {}

    std::int64_t size() override
    {
        // lseek, not fstat: on newer kernels a stat marks the file's times as seen, so the
        // next write takes a fresh time and the flush after it must write the inode too.
        // Reads and writes are positioned, so the file offset is free.
        const off_t end = ::lseek(fd_.get(), 0, SEEK_END);
        if (end < 0) {
            fail("read the size of");
        }
        return end;
    }

    std::size_t readAt(std::int64_t offset, std::span<char> buffer) override
    {
        std::size_t done = 0;
        while (done < buffer.size()) {
            const ssize_t got = ::pread(fd_.get(), buffer.data() + done, buffer.size() - done,
                                        static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                fail("read");
            }
            if (got == 0) {
                break;
            }
            done += static_cast<std::size_t>(got);
        }
        return done;
    }

    void writeAt(std::int64_t offset, std::span<const char> bytes) override
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t put = ::pwrite(fd_.get(), bytes.data() + done, bytes.size() - done,
                                         static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
            if (put < 0 && errno == EINTR) {
                continue;
            }
            if (put <= 0) {
                fail("write");
            }
            done += static_cast<std::size_t>(put);
        }
    }

    void flush() override
    {
        if (::fsync(fd_.get()) != 0 && errno != EINVAL) { // EINVAL: a special file that keeps nothing
            fail("flush");
        }
    }

  private:
    [[noreturn]] void fail(const char* step) const
    {
        throw FileIoError(fileIoMessage(step, path_, systemErrorText(errno)));
    }

    std::string path_;
    FileDescriptor fd_;
};

int openFlags(FileMode mode)
{
    switch (mode) {
    case FileMode::Read:
        return O_RDONLY;
    case FileMode::Write:
        return O_WRONLY;
    case FileMode::ReadWrite:
        return O_RDWR;
    }
    return O_RDONLY;
}

std::optional<NonRegularFileKind> specialKindOf(unsigned mode)
{
    if (S_ISREG(mode)) {
        return std::nullopt;
    }
    if (S_ISDIR(mode)) {
        return NonRegularFileKind::Folder;
    }
    if (S_ISFIFO(mode)) {
        return NonRegularFileKind::Pipe;
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return NonRegularFileKind::Device;
    }
    if (S_ISSOCK(mode)) {
        return NonRegularFileKind::Socket;
    }
    return NonRegularFileKind::Other;
}

// Only the type is asked for: on newer kernels asking for the times marks them as seen,
// and the flush after the next write must then write the inode too.
std::optional<unsigned> fileType(int directory, const char* path, int flags)
{
    struct statx status {};
    if (::statx(directory, path, flags, STATX_TYPE, &status) != 0 || (status.stx_mask & STATX_TYPE) == 0) {
        return std::nullopt;
    }
    return status.stx_mode;
}

void refuseUnlessRegular(const std::string& path, unsigned type)
{
    if (const auto kind = specialKindOf(type)) {
        throw FileOpenError(notRegularFileMessage(path, *kind));
    }
}

// Opens `path` with `flags` as a regular file, or throws FileOpenError.
FileDescriptor openRegular(const std::string& path, int flags)
{
    // Looked at before the open: opening a pipe with no writer waits for one, and opening
    // a device may act on it. A name that cannot be looked at fails below.
    if (const auto named = fileType(AT_FDCWD, path.c_str(), 0)) {
        refuseUnlessRegular(path, *named);
    }
    // O_NONBLOCK keeps the open from waiting should a pipe take the name in the meantime;
    // for a regular file it changes nothing.
    FileDescriptor fd(::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0) {
        throw FileOpenError(fileOpenMessage(path, systemErrorText(errno)));
    }
    // What was opened decides.
    const auto opened = fileType(fd.get(), "", AT_EMPTY_PATH);
    if (!opened) {
        throw FileOpenError(fileOpenMessage(path, systemErrorText(errno)));
    }
    refuseUnlessRegular(path, *opened);
    return fd;
}

class PosixFileSystem final : public FileSystem {
  public:
    std::unique_ptr<OpenFile> openExclusive(const std::string& path, FileMode mode) override
    {
        // Never O_CREAT or O_TRUNC: the target is only ever changed in place.
        FileDescriptor fd = openRegular(path, openFlags(mode));
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
            throw FileOpenError(fileOpenMessage(path, systemErrorText(errno)));
        }
        return std::make_unique<PosixOpenFile>(path, std::move(fd));
    }

    std::unique_ptr<OpenFile> openShared(const std::string& path) override
    {
        return std::make_unique<PosixOpenFile>(path, openRegular(path, O_RDONLY));
    }

    std::unique_ptr<OpenFile> createNew(const std::string& path) override
    {
        constexpr mode_t everyoneMayReadAndWrite = 0666; // less the user's umask
        FileDescriptor fd(
            ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, everyoneMayReadAndWrite));
        if (fd.get() < 0) {
            throw FileIoError(fileIoMessage("create", path, systemErrorText(errno)));
        }
        return std::make_unique<PosixOpenFile>(path, std::move(fd));
    }

    void rename(const std::string& from, const std::string& to) override
    {
        // The file that takes the name keeps the access rights of the one it replaces.
        struct stat replaced {};
        if (::stat(to.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode)) {
            ::chmod(from.c_str(), replaced.st_mode & 07777); // at worst the new file has the umask's rights
        }
        if (::rename(from.c_str(), to.c_str()) != 0) {
            throw FileIoError(fileIoMessage("replace", to, systemErrorText(errno)));
        }
    }

    bool remove(const std::string& path) noexcept override { return ::unlink(path.c_str()) == 0; }

    std::optional<FileFacts> factsOf(const std::string& path) noexcept override
    {
        struct stat status {};
        if (path.empty() || ::stat(path.c_str(), &status) != 0) {
            return std::nullopt;
        }
        constexpr std::int64_t nanosecondsPerSecond = 1'000'000'000;
        const bool regular = S_ISREG(status.st_mode);
        return FileFacts{regular, regular ? static_cast<std::int64_t>(status.st_size) : 0,
                         static_cast<std::int64_t>(status.st_mtim.tv_sec) * nanosecondsPerSecond +
                             status.st_mtim.tv_nsec};
    }

    std::string temporaryFolder() override
    {
        const char* folder = std::getenv("TMPDIR"); // NOLINT(concurrency-mt-unsafe): read once, set by no one
        std::string name = folder != nullptr && *folder != '\0' ? folder : "/tmp";
        if (name.back() != '/') {
            name += '/';
        }
        return name;
    }
};

} // namespace

FileSystem& systemFileSystem()
{
    static PosixFileSystem fileSystem;
    return fileSystem;
}

} // namespace keyvane
