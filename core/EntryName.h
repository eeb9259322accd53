#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace keyvane {

// How every message names an entry: its number, counted from 1, and its label, as in
// entry 12 ("Jump").
[[nodiscard]] std::string entryName(std::size_t number, std::string_view label);

// The same at the start of a sentence or a line: Entry 12 ("Jump").
[[nodiscard]] std::string entryNameAtStart(std::size_t number, std::string_view label);

} // namespace keyvane
