#include "core/HexText.h"

#include <cstdio>

namespace keyvane {

std::string hexText(std::int32_t value)
{
    char digits[16] = {};
    std::snprintf(digits, sizeof digits, "$%08X", static_cast<unsigned>(static_cast<std::uint32_t>(value)));
    return digits;
}

} // namespace keyvane
