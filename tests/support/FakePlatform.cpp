#include "tests/support/FakePlatform.h"

#include "core/IniProfileFile.h"

namespace keyvane::testing {

std::unique_ptr<ProfileFile> FakeProfileReader::open(const std::string& path) const
{
    ++opens;
    const auto found = texts.find(path);
    return parseProfile(found == texts.end() ? "" : found->second);
}

} // namespace keyvane::testing
