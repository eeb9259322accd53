#pragma once

#include "core/UsKeyNames.h"
#include "core/platform/KeyboardLayout.h"
#include "core/platform/ProfileReader.h"

#include <map>
#include <string>

namespace keyvane::testing {

// INI texts kept in memory by path, read with the portable rules.
class FakeProfileReader final : public ProfileReader {
  public:
    std::map<std::string, std::string> texts;
    mutable int opens = 0;

    std::unique_ptr<ProfileFile> open(const std::string& path) const override;
};

// Names keys as a US-English Windows does, whatever the build's platform.
class UsKeyNames final : public KeyboardLayout {
  public:
    std::string keyName(Key key) const override { return usKeyName(key); }
};

} // namespace keyvane::testing
