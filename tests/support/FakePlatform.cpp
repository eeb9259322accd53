#include "tests/support/FakePlatform.h"

namespace keyvane::testing {
namespace {

class InMemoryProfileFile final : public ProfileFile {
  public:
    explicit InMemoryProfileFile(IniDocument document) : document_(std::move(document)) {}
    std::string readString(std::string_view section, std::string_view key, std::string_view fallback) const override
    {
        return document_.readString(section, key, fallback, ProfileValueLimit);
    }

  private:
    IniDocument document_;
};

} // namespace

std::unique_ptr<ProfileFile> FakeProfileReader::open(const std::string& path) const
{
    ++opens;
    const auto found = texts.find(path);
    return std::make_unique<InMemoryProfileFile>(IniDocument::parse(found == texts.end() ? "" : found->second));
}

} // namespace keyvane::testing
