#pragma once

#include "core/Configuration.h"
#include "core/KeyCodec.h"
#include "core/platform/FileSystem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keyvane::authoring {

// Something wrong in "Keyvane.ini", at the line of the key concerned.
struct Finding {
    int line = 0;
    std::string message;
    friend bool operator==(const Finding&, const Finding&) = default;
};

// A target file to check the entries against.
struct CheckTarget {
    FileSystem& files;
    std::string path;
    const KeyCodec& codec;
};

// Everything that can be found wrong in a "Keyvane.ini" before a player meets it: its
// bytes for the lines, `configuration` (read from the same file) for what the programs make
// of them. Sorted by line.
[[nodiscard]] std::vector<Finding> checkIni(std::string_view iniBytes, const Configuration& configuration,
                                            const std::optional<CheckTarget>& target);

} // namespace keyvane::authoring
