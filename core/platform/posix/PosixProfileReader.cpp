#include "core/IniDocument.h"
#include "core/platform/ProfileReader.h"

#include <cstdio>

namespace keyvane {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

// C streams: setting up an ifstream took longer than reading a short file, and the load
// reads this file every time.
std::string readText(const std::string& path)
{
    std::string text;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return text;
    }
    char chunk[8192];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        text.append(chunk, got);
    }
    return text;
}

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
        return std::make_unique<PosixProfileFile>(IniDocument::parse(readText(path)));
    }
};

} // namespace

const ProfileReader& systemProfileReader()
{
    static const PosixProfileReader reader;
    return reader;
}

} // namespace keyvane
