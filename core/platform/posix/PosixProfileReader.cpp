#include "core/IniDocument.h"
#include "core/platform/ProfileReader.h"

#include <fstream>
#include <iterator>

namespace keyvane {
namespace {

class PosixProfileFile final : public ProfileFile {
  public:
    explicit PosixProfileFile(IniDocument document) : document_(std::move(document)) {}

    std::string readString(std::string_view section, std::string_view key, std::string_view fallback) const override
    {
        return document_.readString(section, key, fallback, ProfileValueLimit);
    }

  private:
    IniDocument document_;
};

class PosixProfileReader final : public ProfileReader {
  public:
    [[nodiscard]] std::unique_ptr<ProfileFile> open(const std::string& path) const override
    {
        // Parsed once per group of reads; an unreadable file reads as an empty one,
        // so every key takes its default, as with the Windows reader.
        std::ifstream stream(path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
        return std::make_unique<PosixProfileFile>(IniDocument::parse(text));
    }
};

} // namespace

const ProfileReader& systemProfileReader()
{
    static const PosixProfileReader reader;
    return reader;
}

} // namespace keyvane
