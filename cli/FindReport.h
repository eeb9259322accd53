#pragma once

#include "authoring/KeyFinder.h"

#include <ostream>
#include <string>
#include <vector>

namespace keyvane::cli {

// Warns on `err` about files of different lengths and bytes that changed in every save
// without holding a key; `paths` in the order of authoring::FindResult::sizes.
void warnAboutFindings(const authoring::FindResult& result, const std::vector<std::string>& paths, std::ostream& err);

} // namespace keyvane::cli
