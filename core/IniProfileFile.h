#pragma once

#include "core/platform/ProfileReader.h"

#include <memory>
#include <string_view>

namespace keyvane {

// An INI text read with the portable rules, parsed once for a group of reads.
[[nodiscard]] std::unique_ptr<ProfileFile> parseProfile(std::string_view text);

} // namespace keyvane
