#include "tests/support/FileHolder.h"

#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace keyvane::testing {

// A child process locks the file, reports over one pipe, and keeps the lock until the
// other pipe is closed. It calls only what is safe after fork().
struct FileHolder::Hold {
    pid_t child = -1;
    int release = -1;
};

FileHolder::FileHolder(const std::string& path) : hold_(std::make_unique<Hold>())
{
    int ready[2];
    int releasePipe[2];
    if (::pipe(ready) != 0) {
        throw std::runtime_error("cannot create a pipe");
    }
    if (::pipe(releasePipe) != 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        throw std::runtime_error("cannot create a pipe");
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        ::close(releasePipe[1]);
        const int fd = ::open(path.c_str(), O_RDONLY);
        const char locked = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 1 : 0;
        (void)!::write(ready[1], &locked, 1);
        char ignored = 0;
        (void)!::read(releasePipe[0], &ignored, 1); // returns when the parent closes its end
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(releasePipe[0]);
    char locked = 0;
    const bool answered = child > 0 && ::read(ready[0], &locked, 1) == 1;
    ::close(ready[0]);
    hold_->child = child;
    hold_->release = releasePipe[1];
    if (!answered || locked != 1) {
        release();
        throw std::runtime_error("the second process could not lock " + path);
    }
}

FileHolder::~FileHolder()
{
    release();
}

void FileHolder::release() noexcept
{
    ::close(hold_->release);
    if (hold_->child > 0) {
        ::waitpid(hold_->child, nullptr, 0);
    }
}

} // namespace keyvane::testing
