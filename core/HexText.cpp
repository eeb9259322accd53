#include "core/HexText.h"

#include <cstdio>

namespace keyvane {

std::string hexText(std::int32_t value)
{
    char digits[16] = {};
    std::snprintf(digits, sizeof digits, "$%08X", static_cast<unsigned>(static_cast<std::uint32_t>(value)));
    return digits;
}

std::string hexBytesText(std::string_view bytes)
{
    std::string text;
    for (const char byte : bytes) {
        char digits[4] = {};
        std::snprintf(digits, sizeof digits, "%s%02X", text.empty() ? "" : " ",
                      unsigned{static_cast<std::uint8_t>(byte)});
        text += digits;
    }
    return text;
}

} // namespace keyvane
