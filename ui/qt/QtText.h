#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace keyvane::qt {

// Texts from "Keyvane.ini", and messages that hold them: valid UTF-8 as UTF-8, any other
// byte as the Windows-1252 text of a Windows-made file.
[[nodiscard]] QString toQString(std::string_view text);

// A file name in the file system's own encoding.
[[nodiscard]] std::string toFileName(const QString& name);

} // namespace keyvane::qt
