#include "core/IniProfileFile.h"
#include "core/platform/ProfileReader.h"
#include "core/platform/posix/TextFile.h"

namespace keyvane {
namespace {

class PosixProfileReader final : public ProfileReader {
  public:
    [[nodiscard]] std::unique_ptr<ProfileFile> open(const std::string& path) const override
    {
        // Parsed once per group of reads; an unreadable file reads as an empty one,
        // so every key takes its default, as with the Windows reader.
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
