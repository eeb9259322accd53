#include "core/IniProfileFile.h"

#include "core/IniDocument.h"

namespace keyvane {
namespace {

class IniProfileFile final : public ProfileFile {
  public:
    explicit IniProfileFile(IniDocument document) : document_(std::move(document)) {}

    [[nodiscard]] std::string readString(std::string_view section, std::string_view key,
                                         std::string_view fallback) const override
    {
        return document_.readString(section, key, fallback, ProfileValueLimit);
    }

    [[nodiscard]] std::vector<std::string> readEvery(std::string_view section, std::string_view key) const override
    {
        return document_.readEvery(section, key, ProfileValueLimit);
    }

    [[nodiscard]] std::vector<std::string> keyNames(std::string_view section) const override
    {
        return document_.keyNames(section);
    }

  private:
    IniDocument document_;
};

} // namespace

std::unique_ptr<ProfileFile> parseProfile(std::string_view text)
{
    return std::make_unique<IniProfileFile>(IniDocument::parse(text));
}

} // namespace keyvane
