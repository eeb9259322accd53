#include "core/IniProfileFile.h"
#include "core/platform/ProfileReader.h"
#include "core/platform/posix/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>

namespace keyvane {
namespace {

// Plain reads into the text: the file is small and read once per load, and a stream's
// set-up (a buffer, a stat) takes longer than reading it.
std::string readText(const std::string& path)
{
    std::string text;
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        return text;
    }
    char chunk[8192];
    ssize_t got = 0;
    while ((got = ::read(file.get(), chunk, sizeof chunk)) > 0 || (got < 0 && errno == EINTR)) {
        text.append(chunk, static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    }
    return text;
}

class PosixProfileReader final : public ProfileReader {
  public:
    [[nodiscard]] std::unique_ptr<ProfileFile> open(const std::string& path) const override
    {
        // Parsed once per group of reads; an unreadable file reads as an empty one,
        // so every key takes its default, as with the Windows reader.
        return parseProfile(readText(path));
    }
};

} // namespace

const ProfileReader& systemProfileReader()
{
    static const PosixProfileReader reader;
    return reader;
}

} // namespace keyvane
