#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace keyvane {

struct FileFilter {
    std::string description;
    std::string pattern; // one or more patterns separated by ";"
    friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

// "FilterName": description and pattern pairs separated by "|". A description without a
// pattern matches what it names.
[[nodiscard]] std::vector<FileFilter> parseFileFilter(std::string_view filter);

// Whether "FilterName" is written as it is meant to be: whole pairs, no part of them empty.
[[nodiscard]] bool isWrittenInPairs(std::string_view filter);

} // namespace keyvane
