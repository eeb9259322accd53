#include "core/platform/posix/TextFile.h"

#include "core/platform/posix/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace keyvane {

// Plain reads into the text: the files are small and read once, and a stream's set-up
// (a buffer, a stat) takes longer than reading them.
std::string readTextFile(const std::string& path)
{
    std::string text;
    // A pipe or a device under the name would make the open or the reads wait for ever;
    // it reads as no file at all.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return text;
    }
    char chunk[8192];
    ssize_t got = 0;
    while ((got = ::read(file.get(), chunk, sizeof chunk)) > 0 || (got < 0 && errno == EINTR)) {
        text.append(chunk, static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    }
    return text;
}

} // namespace keyvane
