#pragma once

#include "core/FileFilter.h"

#include <QStringList>

#include <vector>

namespace keyvane::qt {

// The open dialog's filters in Qt's form, "Description (pattern pattern)". Qt reads the
// patterns from the text it shows, so a description that already ends in its own pattern
// list is not given a second one. "*.*" matches every file, as it does on Windows.
[[nodiscard]] QStringList qtNameFilters(const std::vector<FileFilter>& filters);

} // namespace keyvane::qt
