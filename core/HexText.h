#pragma once

#include <cstdint>
#include <string>

namespace keyvane {

// An offset as a user writes it in "Keyvane.ini": "$" and eight upper-case digits.
[[nodiscard]] std::string hexText(std::int32_t value);

} // namespace keyvane
