#include "ui/qt/ConfigurationFolder.h"

#include "core/Configuration.h"
#include "core/platform/Paths.h"

#include <filesystem>
#include <system_error>

namespace keyvane::qt {
namespace {

namespace fs = std::filesystem;

std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

} // namespace

std::optional<std::string> workFromConfiguration(const std::string& path)
{
    std::error_code error;
    const fs::path given(path);
    fs::path folder;
    if (fs::is_directory(given, error)) {
        if (!isExistingFile((given / IniFileName).string())) {
            return "keyvane: no " + std::string(IniFileName) + " in the folder " + quoted(path);
        }
        folder = given;
    } else if (!fs::exists(given, error)) {
        return error ? "keyvane: cannot look at " + quoted(path) + ": " + error.message()
                     : "keyvane: no file or folder " + quoted(path);
    } else if (given.filename() != IniFileName) {
        return "keyvane: " + quoted(path) + " is not a " + std::string(IniFileName) + " file; give a " +
               std::string(IniFileName) + " or the folder that holds one";
    } else {
        // "Keyvane.ini" alone names the one in the current folder.
        folder = given.has_parent_path() ? given.parent_path() : fs::path(".");
    }
    fs::current_path(folder, error);
    if (error) {
        return "keyvane: cannot work from the folder " + quoted(folder.string()) + ": " + error.message();
    }
    return std::nullopt;
}

} // namespace keyvane::qt
