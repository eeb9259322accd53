#pragma once

#include <string>
#include <string_view>

namespace keyvane {

// File names are held in the system's own encoding where it has one (POSIX: bytes, as a
// rule UTF-8) and in UTF-8 on Windows, whose wide calls take any name.

// `path` made absolute against the current directory, without resolving links; a name
// the system cannot expand is returned as given.
[[nodiscard]] std::string fullPathOf(const std::string& path);

// True for an existing file that is no directory.
[[nodiscard]] bool isExistingFile(const std::string& path);

// A file name as the messages carry it. On Windows they are shown in the ANSI code page,
// with the texts of "Keyvane.ini", so a letter that code page lacks becomes "?" or its
// nearest; elsewhere the name is as it is.
[[nodiscard]] std::string shownFileName(const std::string& path);

// The file `name` in the folder of `path`: "games/tunnel/controls.dat" and "Keyvane.ini"
// give "games/tunnel/Keyvane.ini"; a name without a folder gives `name` alone.
[[nodiscard]] std::string siblingPath(const std::string& path, std::string_view name);

// Makes the folder of the file `path` the current one, as if the program had been started
// there; false when the system refuses.
[[nodiscard]] bool enterFolderOf(const std::string& path);

} // namespace keyvane
