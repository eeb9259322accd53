#include "core/Errors.h"
#include "core/IniProfileFile.h"
#include "core/platform/FileSystem.h"
#include "core/platform/ProfileReader.h"
#include "core/platform/posix/FileDescriptor.h"
#include "core/platform/posix/TextFile.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>

namespace keyvane {
namespace {

class PosixProfileReader final : public ProfileReader {
  public:
    [[nodiscard]] std::unique_ptr<ProfileFile> open(const std::string& path) const override
    {
        // A missing file reads as an empty one, so every key takes its default, as with
        // the Windows reader; one that is there but cannot be read is said so.
        const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (file.get() < 0 && errno != ENOENT && errno != ENOTDIR) {
            throw ConfigurationError(unreadableFileMessage(path, std::strerror(errno)));
        }
        // Parsed once per group of reads.
        return parseProfile(readTextFile(path));
    }
};

} // namespace

const ProfileReader& systemProfileReader()
{
    static const PosixProfileReader reader;
    return reader;
}

} // namespace keyvane
