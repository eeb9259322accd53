#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace keyvane::qt {

// Texts from "Keyvane.ini": UTF-8 where they are valid UTF-8, otherwise the 8-bit text of
// a Windows-made file, read as Latin-1.
[[nodiscard]] QString toQString(std::string_view text);

// A file name in the file system's own encoding.
[[nodiscard]] std::string toFileName(const QString& name);

} // namespace keyvane::qt
